#pragma once
// Builds an OpenGL program from vertex and fragment shader source, and the
// vertex arrays of 2D points the overlays draw. The device's context must be
// current. Raises "no usable render driver" with the compiler's log when the
// driver cannot build a program.

#include <cstddef>

#include <QOpenGLExtraFunctions>

namespace zk {

GLuint buildGlProgram(QOpenGLExtraFunctions& gl, const char* vertexSource, const char* fragmentSource);

// A vertex array whose attribute 0 reads the 2D points (x, y floats) in data,
// bytes long, from a buffer of its own (with no data, one to be filled each
// frame); leaves neither bound.
void buildPointArray(QOpenGLExtraFunctions& gl, GLuint& vertexArray, GLuint& buffer, const float* data,
                     std::size_t bytes);

}  // namespace zk

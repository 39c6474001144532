#pragma once
// Builds an OpenGL program from vertex and fragment shader source. The
// device's context must be current. Raises "no usable render driver" with the
// compiler's log when the driver cannot build it.

#include <QOpenGLExtraFunctions>

namespace zk {

GLuint buildGlProgram(QOpenGLExtraFunctions& gl, const char* vertexSource, const char* fragmentSource);

}  // namespace zk

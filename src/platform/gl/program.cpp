/*
 * Builds GL programs from vertex and fragment source, and vertex arrays of 2D points. A shader
 * that fails to compile or a program that fails to link raises a platform error carrying the
 * driver's log, after the GL objects made so far are deleted.
 */
#include "platform/gl/program.h"

#include <string>

#include "platform/runtime/errors.h"

namespace zk {

namespace {
std::string shaderLog(QOpenGLExtraFunctions& gl, GLuint shader) {
    GLint length = 0;
    gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one character, so that GL has room for its terminating zero even when it reports no
    // log.
    std::string log(size_t(length > 0 ? length : 1), '\0');
    gl.glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    log.resize(std::char_traits<char>::length(log.c_str()));  // up to the terminating zero GL writes
    return log;
}

std::string programLog(QOpenGLExtraFunctions& gl, GLuint program) {
    GLint length = 0;
    gl.glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(length > 0 ? length : 1), '\0');
    gl.glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
    log.resize(std::char_traits<char>::length(log.c_str()));  // up to the terminating zero GL writes
    return log;
}

GLuint compile(QOpenGLExtraFunctions& gl, GLenum type, const char* source) {
    const GLuint shader = gl.glCreateShader(type);
    // The null lengths argument makes GL read the source up to its terminating zero.
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint ok = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log is copied out first, since it goes with the shader.
        const std::string log = shaderLog(gl, shader);
        gl.glDeleteShader(shader);
        raise(ErrorKind::PlatformFailure, errortext("errors", "no usable render driver (shader: %1)"), log);
    }
    return shader;
}
}  // namespace

GLuint buildGlProgram(QOpenGLExtraFunctions& gl, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(gl, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(gl, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader already exists when the fragment shader fails, and nobody else holds
        // its name.
        gl.glDeleteShader(vertex);
        throw;
    }
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    gl.glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it when the program is
    // deleted.
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = programLog(gl, program);
        gl.glDeleteProgram(program);
        raise(ErrorKind::PlatformFailure, errortext("errors", "no usable render driver (shader: %1)"), log);
    }
    return program;
}

// Null data reserves the bytes without filling them, for a caller that writes the points later, as
// the overlay's floor lines do each frame.
void buildPointArray(QOpenGLExtraFunctions& gl, GLuint& vertexArray, GLuint& buffer, const float* data,
                     std::size_t bytes) {
    gl.glGenVertexArrays(1, &vertexArray);
    gl.glBindVertexArray(vertexArray);
    gl.glGenBuffers(1, &buffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, data ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    gl.glEnableVertexAttribArray(0);
    // Two floats a point, 8 bytes apart: a 48-byte square holds 6 corners. The null pointer is an
    // offset into the buffer bound above, so that binding must come first.
    gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl.glBindVertexArray(0);
}

}  // namespace zk

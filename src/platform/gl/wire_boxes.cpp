/*
 * Turns each box into the end points of its edges on the processor and draws them as lines, one
 * upload and one draw call per box. The constructor prepares the program and a vertex array tied
 * to one buffer, which every later draw refills. The boxes stay aligned to the axes, since only a
 * centre and half sizes place them.
 */
#include "platform/gl/wire_boxes.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/program.h"

namespace zk {

namespace {

constexpr char kWireVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

constexpr char kWireFragmentShader[] = R"(#version 330 core
uniform vec4 colour;
out vec4 fragment;
void main() { fragment = colour; }
)";

// The corners of a box as signs along x, y and z, and its twelve edges as
// pairs of corners.
constexpr int kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// Four edges round the low z face, four round the high one, then four joining them.
constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                               {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

}  // namespace

GlWireBoxes::GlWireBoxes(QOpenGLExtraFunctions& gl) : gl_(gl) {
    program_ = buildGlProgram(gl_, kWireVertexShader, kWireFragmentShader);
    viewProjection_ = gl_.glGetUniformLocation(program_, "viewProjection");
    colour_ = gl_.glGetUniformLocation(program_, "colour");
    gl_.glGenVertexArrays(1, &array_);
    gl_.glGenBuffers(1, &buffer_);
    gl_.glBindVertexArray(array_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so the buffer must be bound first.
    gl_.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    gl_.glBindVertexArray(0);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlWireBoxes::draw(const std::vector<WireBox>& boxes, const glm::mat4& viewProjection) {
    if (boxes.empty()) return;
    gl_.glUseProgram(program_);
    gl_.glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.glBindVertexArray(array_);
    // The vertex array does not restore this binding, which glBufferData below writes through.
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLboolean depthTest = gl_.glIsEnabled(GL_DEPTH_TEST);
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glEnable(GL_BLEND);
    for (const WireBox& box : boxes) {
        ends_.clear();
        // With centre 5 and half 2 along an axis, the signs give 3 and 7. Twelve edges make 24
        // points, 72 floats.
        for (const auto& edge : kEdges)
            for (const int corner : edge)
                for (int axis = 0; axis < 3; ++axis)
                    ends_.push_back(box.centre[axis] + float(kCorners[corner][axis]) * box.half[axis]);
        gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ends_.size() * sizeof(float)), ends_.data(), GL_STREAM_DRAW);
        gl_.glUniform4fv(colour_, 1, glm::value_ptr(box.colour));
        gl_.glDrawArrays(GL_LINES, 0, GLsizei(ends_.size() / 3));
    }
    // Blending ends up off whatever it was before, while the depth test returns to its earlier
    // state.
    gl_.glDisable(GL_BLEND);
    if (depthTest == GL_TRUE) gl_.glEnable(GL_DEPTH_TEST);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl_.glBindVertexArray(0);
}

}  // namespace zk

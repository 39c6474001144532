#include "platform/gl/overlay_renderer.h"

#include <cmath>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/overlay_shaders.h"
#include "platform/gl/program.h"

namespace zk {

namespace {

// The floor's lines reach this many cells each way round the line crossing
// nearest below the eye: just past the shader's fade (5000 units at 300 a
// cell). Every line costs its pixels, the faded ones too.
constexpr int kFloorCells = 18;

// How far the shadow is pulled toward the eye: a few steps of the depth
// buffer, more where its plane is seen at a slant.
constexpr float kShadowSlopeOffset = -2.0f;
constexpr float kShadowUnitsOffset = -4.0f;

}  // namespace

GlOverlayRenderer::GlOverlayRenderer(QOpenGLExtraFunctions& gl) : gl_(gl) {
    program_ = buildGlProgram(gl_, kOverlayVertexShader, kOverlayFragmentShader);
    const auto at = [&](const char* name) { return gl_.glGetUniformLocation(program_, name); };
    uniforms_ = {at("viewProjection"), at("centre"), at("reach"), at("shape"), at("eye"), at("darkness")};

    // The shadow's square, two triangles wound either way round: it is drawn
    // from above and below alike.
    const float square[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    // The floor's lines in cells from a line crossing, along z then along x.
    std::vector<float> lines;
    const auto n = float(kFloorCells);
    for (int k = -kFloorCells; k <= kFloorCells; ++k) {
        const auto at = float(k);
        lines.insert(lines.end(), {at, -n, at, n, -n, at, n, at});
    }
    floorVertices_ = GLsizei(lines.size() / 2);

    const auto upload = [&](GLuint& vertexArray, GLuint& buffer, const float* data, std::size_t bytes) {
        gl_.glGenVertexArrays(1, &vertexArray);
        gl_.glBindVertexArray(vertexArray);
        gl_.glGenBuffers(1, &buffer);
        gl_.glBindBuffer(GL_ARRAY_BUFFER, buffer);
        gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
        gl_.glEnableVertexAttribArray(0);
        gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    };
    upload(squareArray_, squareBuffer_, square, sizeof(square));
    upload(floorArray_, floorBuffer_, lines.data(), lines.size() * sizeof(float));
    gl_.glBindVertexArray(0);
}

void GlOverlayRenderer::setShape(Shape shape, const glm::vec3& centre, float reach) {
    gl_.glUniform1i(uniforms_.shape, GLint(shape));
    gl_.glUniform3fv(uniforms_.centre, 1, glm::value_ptr(centre));
    gl_.glUniform1f(uniforms_.reach, reach);
}

void GlOverlayRenderer::draw(const SceneOverlay& overlay, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const bool shadow = overlay.shadow && overlay.shadowRadius > 0 && overlay.shadowDarkness > 0;
    const bool floor = overlay.floor && overlay.floorCell > 0;
    if (!floor && !shadow) return;

    gl_.glUseProgram(program_);
    gl_.glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.glDisable(GL_CULL_FACE);
    gl_.glDepthMask(GL_FALSE);

    if (floor) {
        // Only the lines are drawn, so only their pixels cost anything.
        const float cell = overlay.floorCell, offset = overlay.floorOffset;
        const auto nearest = [&](float x) { return offset + std::round((x - offset) / cell) * cell; };
        gl_.glUniform3fv(uniforms_.eye, 1, glm::value_ptr(eye));
        setShape(Shape::floorLines, glm::vec3(nearest(eye.x), 0.0f, nearest(eye.z)), cell);
        gl_.glBindVertexArray(floorArray_);
        gl_.glDrawArrays(GL_LINES, 0, floorVertices_);
    }
    gl_.glEnable(GL_BLEND);
    if (shadow) {
        gl_.glUniform1f(uniforms_.darkness, overlay.shadowDarkness);
        gl_.glEnable(GL_POLYGON_OFFSET_FILL);
        gl_.glPolygonOffset(kShadowSlopeOffset, kShadowUnitsOffset);
        setShape(Shape::shadowDisc, overlay.shadowCentre, overlay.shadowRadius);
        gl_.glBindVertexArray(squareArray_);
        gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
        gl_.glDisable(GL_POLYGON_OFFSET_FILL);
    }

    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_BLEND);
    gl_.glEnable(GL_CULL_FACE);
}

}  // namespace zk

#include "platform/gl/overlay_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/overlay_shaders.h"
#include "platform/gl/program.h"

namespace zk {

namespace {

// The floor reaches this far round the point below the eye; the back plane
// and the fade end it sooner.
constexpr float kFloorReach = 10000.0f;

// How far the shadow is pulled toward the eye: a few steps of the depth
// buffer, more where its plane is seen at a slant.
constexpr float kShadowSlopeOffset = -2.0f;
constexpr float kShadowUnitsOffset = -4.0f;

}  // namespace

GlOverlayRenderer::GlOverlayRenderer(QOpenGLExtraFunctions& gl) : gl_(gl) {
    program_ = buildGlProgram(gl_, kOverlayVertexShader, kOverlayFragmentShader);
    const auto at = [&](const char* name) { return gl_.glGetUniformLocation(program_, name); };
    uniforms_ = {at("viewProjection"), at("centre"), at("reach"),   at("mode"),
                 at("eye"),            at("cell"),   at("offset"), at("darkness")};

    // Two triangles of a square, wound either way: it is drawn from above
    // and below alike.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    gl_.glGenVertexArrays(1, &vertexArray_);
    gl_.glBindVertexArray(vertexArray_);
    gl_.glGenBuffers(1, &corners_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, corners_);
    gl_.glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl_.glEnableVertexAttribArray(0);
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl_.glBindVertexArray(0);
}

void GlOverlayRenderer::square(int mode, const glm::vec3& centre, float reach) {
    gl_.glUniform1i(uniforms_.mode, mode);
    gl_.glUniform3fv(uniforms_.centre, 1, glm::value_ptr(centre));
    gl_.glUniform1f(uniforms_.reach, reach);
    gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlOverlayRenderer::draw(const SceneOverlay& overlay, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const bool shadow = overlay.shadow && overlay.shadowRadius > 0 && overlay.shadowDarkness > 0;
    if (!overlay.floor && !shadow) return;

    gl_.glUseProgram(program_);
    gl_.glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.glBindVertexArray(vertexArray_);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glEnable(GL_BLEND);
    gl_.glDepthMask(GL_FALSE);

    if (overlay.floor) {
        gl_.glUniform3fv(uniforms_.eye, 1, glm::value_ptr(eye));
        gl_.glUniform1f(uniforms_.cell, overlay.floorCell);
        gl_.glUniform1f(uniforms_.offset, overlay.floorOffset);
        square(0, glm::vec3(eye.x, 0.0f, eye.z), kFloorReach);
    }
    if (shadow) {
        gl_.glUniform1f(uniforms_.darkness, overlay.shadowDarkness);
        gl_.glEnable(GL_POLYGON_OFFSET_FILL);
        gl_.glPolygonOffset(kShadowSlopeOffset, kShadowUnitsOffset);
        square(1, overlay.shadowCentre, overlay.shadowRadius);
        gl_.glDisable(GL_POLYGON_OFFSET_FILL);
    }

    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_BLEND);
    gl_.glEnable(GL_CULL_FACE);
}

}  // namespace zk

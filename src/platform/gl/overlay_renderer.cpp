#include "platform/gl/overlay_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/floor_lines.h"
#include "platform/gl/overlay_shaders.h"
#include "platform/gl/program.h"
#include "platform/runtime/word_number.h"

namespace zk {

namespace {

// The floor's lines reach this many cells each way round the line crossing
// nearest below the eye: just past the shader's fade near the eye (5000
// units at 300 a cell); over the level's area they reach as far, fading at
// its rim. Each is drawn only as far as it shows (floor_lines.h).
constexpr int kFloorCells = 18;
// The most ends the lines have: two for each line, 2 * kFloorCells + 1 each way.
constexpr std::size_t kFloorEnds = std::size_t{2} * 2 * (2 * kFloorCells + 1);

// How far the shadow is pulled toward the eye: a few steps of the depth
// buffer, more where its plane is seen at a slant.
constexpr float kShadowSlopeOffset = -2.0f;
constexpr float kShadowUnitsOffset = -4.0f;

// The pool of light round Zeffik's feet: how far it reaches (every pixel of
// it costs), and how far it is pushed away from the eye, the other way.
constexpr float kPoolRadius = 320.0f;
constexpr float kPoolSlopeOffset = 2.0f;
constexpr float kPoolUnitsOffset = 4.0f;

// The landing ring's colour, and the warning one of a ring where the jump
// ends with Zeffik sunk in a block.
constexpr glm::vec3 kRingColour(1.0f, 0.86f, 0.3f);
constexpr glm::vec3 kWarningRingColour(1.0f, 0.12f, 0.08f);

// How far inside the floor area's rim its lines fade out: the margin it
// reaches past the level's blocks.
constexpr float kFloorFade = 1200.0f;

// The block tops a disc centred on centre, reaching reach, can lie on: those
// at its height whose square meets its own. Each pixel of the disc looks
// through these only, a handful instead of the level's every block.
void topsunder(const std::vector<glm::vec4>& tops, const glm::vec3& centre, float reach,
               std::vector<glm::vec4>& under) {
    under.clear();
    for (const glm::vec4& top : tops) {
        if (under.size() == std::size_t(kOverlayTops)) break;
        if (std::abs(top.y - centre.y) < kOnSurface && std::abs(top.x - centre.x) <= top.w + reach &&
            std::abs(top.z - centre.z) <= top.w + reach)
            under.push_back(top);
    }
}

}  // namespace

GlOverlayRenderer::GlOverlayRenderer(QOpenGLExtraFunctions& gl) : gl_(gl) {
    for (int program = 0; program < kPrograms; ++program) {
        const std::string fragment = std::string("#version 330 core\n#define PROGRAM ") + char('0' + program) +
                                     "\n#define ON_SURFACE " + numberword(kOnSurface) + "\n#define FADE_FROM " +
                                     numberword(kFloorNearFadeFrom) + "\n#define FADE_TO " +
                                     numberword(kFloorNearFadeTo) + "\n#define AREA_FADE_TO " +
                                     numberword(kFloorAreaFadeTo) + "\n" + kOverlayFragmentShader;
        const GLuint built = buildGlProgram(gl_, kOverlayVertexShader, fragment.c_str());
        const auto at = [&](const char* name) { return gl_.glGetUniformLocation(built, name); };
        programs_[program] = {built,      at("viewProjection"), at("centre"),    at("reach"),     at("shape"),
                              at("eye"),  at("darkness"),       at("area"),      at("areaFade"),  at("light"),
                              at("tops"), at("topCount"),       at("poolReach"), at("ringColour")};
    }

    // The shadow's square, two triangles wound either way round: it is drawn
    // from above and below alike.
    const float square[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    buildPointArray(gl_, squareArray_, squareBuffer_, square, sizeof(square));
    // The floor's lines in cells from a line crossing, laid anew each frame.
    buildPointArray(gl_, floorArray_, floorBuffer_, nullptr, kFloorEnds * sizeof(glm::vec2));
}

void GlOverlayRenderer::use(Program program, const SceneOverlay& overlay, const glm::mat4& viewProjection) {
    uniforms_ = programs_[int(program)];
    gl_.glUseProgram(uniforms_.program);
    gl_.glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.glUniform4fv(uniforms_.area, 1, glm::value_ptr(overlay.floorArea));
    gl_.glUniform1f(uniforms_.areaFade, kFloorFade);
    gl_.glUniform3fv(uniforms_.light, 1, glm::value_ptr(overlay.floorLight));
    gl_.glUniform1f(uniforms_.poolReach, kPoolRadius);
}

void GlOverlayRenderer::setShape(Shape shape, const glm::vec3& centre, float reach) {
    gl_.glUniform1i(uniforms_.shape, GLint(shape));
    gl_.glUniform3fv(uniforms_.centre, 1, glm::value_ptr(centre));
    gl_.glUniform1f(uniforms_.reach, reach);
}

void GlOverlayRenderer::settops(const SceneOverlay& overlay, const glm::vec3& centre, float reach) {
    topsunder(overlay.tops, centre, reach, under_);
    if (!under_.empty()) gl_.glUniform4fv(uniforms_.tops, GLsizei(under_.size()), glm::value_ptr(under_[0]));
    gl_.glUniform1i(uniforms_.topCount, GLint(under_.size()));
}

void GlOverlayRenderer::draw(const SceneOverlay& overlay, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const bool shadow = overlay.shadow && overlay.shadowRadius > 0 && overlay.shadowDarkness > 0;
    const bool floor = overlay.floor && overlay.floorCell > 0;
    const bool ring = overlay.marker && overlay.markerRadius > 0 && overlay.markerStrength > 0;
    if (!floor && !shadow && !ring) return;

    gl_.glDisable(GL_CULL_FACE);
    gl_.glDepthMask(GL_FALSE);

    gl_.glBindVertexArray(squareArray_);
    if (floor) {
        use(Program::lightPool, overlay, viewProjection);
        // The pool of light round his feet, then the lines on it.
        setShape(Shape::lightPool, glm::vec3(overlay.floorLight.x, 0.0f, overlay.floorLight.z), kPoolRadius);
        // Pushed away from the eye: block tops on the ground cover it.
        gl_.glEnable(GL_POLYGON_OFFSET_FILL);
        gl_.glPolygonOffset(kPoolSlopeOffset, kPoolUnitsOffset);
        gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
        gl_.glDisable(GL_POLYGON_OFFSET_FILL);
        use(Program::floorLines, overlay, viewProjection);
        const float cell = overlay.floorCell, offset = overlay.floorOffset;
        const auto nearest = [&](float x) { return offset + std::round((x - offset) / cell) * cell; };
        const glm::vec2 crossing(nearest(eye.x), nearest(eye.z));
        const std::vector<glm::vec2> ends =
            visiblefloorlines({crossing, cell, kFloorCells, eye, overlay.floorArea,
                               glm::vec2(overlay.floorLight.x, overlay.floorLight.z), kPoolRadius});
        if (!ends.empty()) {
            gl_.glUniform3fv(uniforms_.eye, 1, glm::value_ptr(eye));
            setShape(Shape::floorLines, glm::vec3(crossing.x, 0.0f, crossing.y), cell);
            gl_.glBindVertexArray(floorArray_);
            gl_.glBindBuffer(GL_ARRAY_BUFFER, floorBuffer_);
            gl_.glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(ends.size() * sizeof(glm::vec2)), ends.data());
            gl_.glDrawArrays(GL_LINES, 0, GLsizei(ends.size()));
            gl_.glBindVertexArray(squareArray_);
        }
    }
    gl_.glEnable(GL_BLEND);
    if (shadow || ring) {
        use(Program::discs, overlay, viewProjection);
        gl_.glBindVertexArray(squareArray_);
        gl_.glEnable(GL_POLYGON_OFFSET_FILL);
        gl_.glPolygonOffset(kShadowSlopeOffset, kShadowUnitsOffset);
    }
    if (shadow) {
        gl_.glUniform1f(uniforms_.darkness, overlay.shadowDarkness);
        settops(overlay, overlay.shadowCentre, overlay.shadowRadius);
        setShape(Shape::shadowDisc, overlay.shadowCentre, overlay.shadowRadius);
        gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    if (ring) {
        gl_.glUniform1f(uniforms_.darkness, overlay.markerStrength);
        gl_.glUniform3fv(uniforms_.ringColour, 1,
                         glm::value_ptr(overlay.markerWarning ? kWarningRingColour : kRingColour));
        settops(overlay, overlay.markerCentre, overlay.markerRadius);
        setShape(Shape::landingRing, overlay.markerCentre, overlay.markerRadius);
        gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    if (shadow || ring) gl_.glDisable(GL_POLYGON_OFFSET_FILL);

    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_BLEND);
    gl_.glEnable(GL_CULL_FACE);
}

}  // namespace zk

#pragma once
// Draws a scene's overlay (platform/scene/overlay.h) over its solid meshes:
// the pool of light round Zeffik's feet and the floor's grid lines, then Zeffik's shadow and the landing
// ring on it or on a block top. Both are
// tested against the depth of what is drawn, so faces in front cover them;
// the shadow is pulled toward the eye by a depth offset so that it lies on
// its surface without flicker. The device's context must be current.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <QOpenGLExtraFunctions>

#include "platform/scene/overlay.h"

namespace zk {

class GlOverlayRenderer {
public:
    // Raises "no usable render driver" when the driver cannot build the shader.
    explicit GlOverlayRenderer(QOpenGLExtraFunctions& gl);
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    // Draws what overlay has on, seen from eye through viewProjection (the
    // root's axes to clip space). Leaves its own program bound.
    void draw(const SceneOverlay& overlay, const glm::mat4& viewProjection, const glm::vec3& eye);

private:
    // What the overlay shader draws: its `shape` uniform holds one of these.
    enum class Shape : GLint { floorLines = 0, shadowDisc = 1, lightPool = 2, landingRing = 3 };
    // Sets the next shape to draw, centred on centre and reaching reach each
    // way along x and z.
    void setShape(Shape shape, const glm::vec3& centre, float reach);

    // The block tops the next disc, centred on centre and reaching reach,
    // may lie on.
    void settops(const SceneOverlay& overlay, const glm::vec3& centre, float reach);

    // The programs, each built from the overlay shader with its own shapes'
    // code only (overlay_shaders.h's PROGRAM).
    enum class Program { floorLines = 0, lightPool = 1, discs = 2 };
    static constexpr int kPrograms = 3;
    // program in use from here on, with what every shape of it shares.
    void use(Program program, const SceneOverlay& overlay, const glm::mat4& viewProjection);

    QOpenGLExtraFunctions& gl_;
    GLuint squareArray_ = 0, squareBuffer_ = 0;
    GLuint floorArray_ = 0, floorBuffer_ = 0;
    struct Uniforms {
        GLuint program;
        GLint viewProjection, centre, reach, shape, eye, darkness, area, areaFade, light, tops, topCount, poolReach,
            ringColour;
    };
    Uniforms programs_[kPrograms]{};
    Uniforms uniforms_{};
    // The tops under the disc being drawn.
    std::vector<glm::vec4> under_;
};

}  // namespace zk

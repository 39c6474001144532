#pragma once
// Draws a scene's overlay (platform/scene/overlay.h) over its solid meshes:
// the floor grid as lines, then Zeffik's shadow on it or on a block top. Both are
// tested against the depth of what is drawn, so faces in front cover them;
// the shadow is pulled toward the eye by a depth offset so that it lies on
// its surface without flicker. The device's context must be current.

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
    enum class Shape : GLint { floorLines = 0, shadowDisc = 1 };
    // Sets the next shape to draw, centred on centre and reaching reach each
    // way along x and z.
    void setShape(Shape shape, const glm::vec3& centre, float reach);

    QOpenGLExtraFunctions& gl_;
    GLuint program_ = 0;
    GLuint squareArray_ = 0, squareBuffer_ = 0;
    GLuint floorArray_ = 0, floorBuffer_ = 0;
    GLsizei floorVertices_ = 0;
    struct {
        GLint viewProjection, centre, reach, shape, eye, darkness;
    } uniforms_{};
};

}  // namespace zk

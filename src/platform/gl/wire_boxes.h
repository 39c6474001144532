#pragma once
// Draws the overlay's wire boxes (platform/scene/overlay.h): the twelve edges
// of each box as lines of its colour, over everything else and not hidden by
// it, so that a box inside a block or behind one still shows. The device's
// context must be current.

#include <vector>

#include <glm/mat4x4.hpp>

#include <QOpenGLExtraFunctions>

#include "platform/scene/overlay.h"

namespace zk {

class GlWireBoxes {
public:
    // Raises "no usable render driver" when the driver cannot build the shader.
    explicit GlWireBoxes(QOpenGLExtraFunctions& gl);
    GlWireBoxes(const GlWireBoxes&) = delete;
    GlWireBoxes& operator=(const GlWireBoxes&) = delete;

    // Draws boxes seen through viewProjection (the root's axes to clip
    // space). Leaves its own program bound.
    void draw(const std::vector<WireBox>& boxes, const glm::mat4& viewProjection);

private:
    QOpenGLExtraFunctions& gl_;
    GLuint program_ = 0;
    GLint viewProjection_ = -1, colour_ = -1;
    GLuint array_ = 0, buffer_ = 0;
    std::vector<float> ends_;
};

}  // namespace zk

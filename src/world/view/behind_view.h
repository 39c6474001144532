#pragma once
// The view from behind Zeffik: above and behind him, looking where he faces
// and a little ahead, tilted down to show the cells in front of him. It turns
// with him smoothly, a right drag orbits it around him and a left drag moves
// it in and out; it keeps out of the blocks by pulling in along the line to
// him (world/view/clear_sight.h). It is a pose drawn from, on top of the game: the
// camera frame and the game's fields stay as they are.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "platform/scene/overlay.h"

namespace zk {

// How far behind him the view stands, and the nearest and farthest a left
// drag takes it.
constexpr float kBehindDistance = 1100.0f;
constexpr float kBehindNearest = 300.0f;
constexpr float kBehindFarthest = 4000.0f;
// How steeply it looks down on him, in radians.
constexpr float kBehindPitch = 0.5f;
// The point it looks at: this far ahead of his feet and this high.
constexpr float kBehindLookAhead = 300.0f;
constexpr float kBehindLookHeight = 150.0f;
// The point of him that must stay in sight: his middle, this high above his feet.
constexpr float kZeffikMiddle = 150.0f;
// How fast it turns after him and follows his height, per millisecond
// (critically damped: about half a second to settle), and how fast it moves
// back out once a block no longer pushes it in.
constexpr float kBehindTurnRate = 0.01f;
constexpr float kBehindRiseRate = 0.01f;
constexpr float kBehindOutRate = 0.004f;

// Zeffik's heading in radians from +z, positive toward +x.
float headingof(const frmZeffik& game);

// A pose (the view's axes to the root's) at eye looking toward at, level
// sideways.
glm::mat4 lookpose(const glm::vec3& eye, const glm::vec3& at);

class BehindView {
public:
    // Starts right behind him, at the usual distance, unturned by drags.
    void start(const frmZeffik& game);
    // One frame dt milliseconds after the last: takes the drags out of
    // overlay and gives the pose to draw from.
    glm::mat4 update(const frmZeffik& game, SceneOverlay& overlay, float dt);

private:
    float heading_ = 0.0f, turnspeed_ = 0.0f;
    float height_ = 0.0f, risespeed_ = 0.0f;
    float orbit_ = 0.0f;
    float distance_ = kBehindDistance;
    // The share of the way out to the wanted place that the view stands at.
    float reach_ = 1.0f;
};

}  // namespace zk

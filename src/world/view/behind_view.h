#pragma once
// The view from behind Zeffik: above and behind him, looking where he faces
// and a little ahead, tilted down to show the cells in front of him. It turns
// with him smoothly and a right drag orbits it around him; how far it stands
// and how much further down it looks are the player's (world/view/
// view_reach.h). It never jumps in front of a block: a block in the way is
// drawn see-through instead (world/view/clear_sight.h). It is a pose drawn
// from, on top of the game: the camera frame and the game's fields stay as
// they are.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "platform/scene/overlay.h"

namespace zk {

// How steeply it looks down on him, in radians, untilted; and the steepest
// and the flattest a tilt takes it.
constexpr float kBehindPitch = 0.5f;
constexpr float kSteepestPitch = 1.35f;
constexpr float kFlattestPitch = 0.1f;
// The point it looks at: this far ahead of his feet and this high.
constexpr float kBehindLookAhead = 300.0f;
constexpr float kBehindLookHeight = 150.0f;
// His middle, this high above his feet.
constexpr float kZeffikMiddle = 150.0f;
// How fast it turns after him and follows his height, per millisecond
// (critically damped: about half a second to settle).
constexpr float kBehindTurnRate = 0.01f;
constexpr float kBehindRiseRate = 0.01f;

// Zeffik's heading in radians from +z, positive toward +x.
float headingof(const frmZeffik& game);

// A pose (the view's axes to the root's) at eye looking toward at, level
// sideways.
glm::mat4 lookpose(const glm::vec3& eye, const glm::vec3& at);

class BehindView {
public:
    // Starts right behind him, unturned by drags.
    void start(const frmZeffik& game);
    // One frame dt milliseconds after the last, distance from him and
    // tilted down by tilt (radians): takes the right drags out of overlay
    // and gives the pose to draw from.
    glm::mat4 update(const frmZeffik& game, SceneOverlay& overlay, float dt, float distance, float tilt);

private:
    float heading_ = 0.0f, turnspeed_ = 0.0f;
    float height_ = 0.0f, risespeed_ = 0.0f;
    float orbit_ = 0.0f;
};

}  // namespace zk

#pragma once
// Keeping Zeffik in sight: a block that stands between a view's eye and him
// (as drawn), or that holds the eye, is drawn see-through, faded in and out
// smoothly, instead of the eye being moved; the eye only keeps above the
// ground. The fades are the scene overlay's (platform/scene/overlay.h), on
// top of the game: no field of the game and no rule changes.

#include <array>

#include <glm/vec3.hpp>

#include "game/blockbox.h"
#include "game/frmZeffik.h"
#include "platform/scene/overlay.h"

namespace zk {

// A block as drawn (game/blockbox.h): a cube a grid step across whose bottom
// stands the block's drop above its stored height and whose top is its top
// to the rules.
constexpr float kDrawnHalfWidth = float(kGridStep) / 2;
constexpr float kDrawnBottom = float(kBlockDrop);  // above the block's stored height
// How far the eye keeps above the ground, and how near it may come to a
// block's faces before the block fades.
constexpr float kEyeClearance = 60.0f;
// The points of Zeffik that stay in sight, this high above his feet: his
// feet, his middle and his head.
inline constexpr std::array<float, 3> kSightHeights = {40.0f, 150.0f, 270.0f};
// How see-through a block in the way is drawn (its opacity), and how fast it
// fades out and back in, per millisecond (about a fifth of a second).
constexpr float kFadedOpacity = 0.25f;
constexpr float kFadeRate = 0.012f;

// Whether block i of game stands between target and eye as drawn (the line
// from the one to the other meets it; he himself standing in it, too), or
// the eye stands in it or within kEyeClearance of its faces.
bool standsbetween(const frmZeffik& game, int16_t i, const glm::vec3& target, const glm::vec3& eye);

// eye, kept kEyeClearance above the ground.
glm::vec3 aboveground(glm::vec3 eye);

// The fades of one view: every frame, the blocks between its eye and Zeffik
// fade out, the others back in.
class SeeThrough {
public:
    // One frame dt milliseconds after the last, the view's eye at eye: the
    // overlay's fades brought up to date.
    void update(const frmZeffik& game, const glm::vec3& eye, float dt, SceneOverlay& overlay);
    // Every block solid again at once (the written camera's view).
    void clear(SceneOverlay& overlay);

private:
    std::array<float, kLastBlock + 1> opacity_{};
    bool started_ = false;
};

}  // namespace zk

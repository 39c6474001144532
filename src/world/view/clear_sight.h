#pragma once
// Keeping a view's eye out of the blocks: an eye wanted somewhere is pulled
// in along the line to what it looks at until no block (as drawn) stands
// between them and the eye stands in none, nor below the ground.

#include <glm/vec3.hpp>

#include "game/blockbox.h"
#include "game/frmZeffik.h"

namespace zk {

// A block as drawn (game/blockbox.h): a cube a grid step across whose bottom
// stands the block's drop above its stored height and whose top is its top
// to the rules.
constexpr float kDrawnHalfWidth = float(kGridStep) / 2;
constexpr float kDrawnBottom = float(kBlockDrop);  // above the block's stored height
// How far the eye keeps from a block's faces and above the ground.
constexpr float kEyeClearance = 60.0f;

// The share (0 to 1) of the way from target to eye that is clear of every
// block and of the ground; target is taken to stand outside them.
float clearshare(const frmZeffik& game, const glm::vec3& target, const glm::vec3& eye);

}  // namespace zk

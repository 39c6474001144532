#pragma once
// Zeffik's motion as the per-frame update leaves it: his frame and every field
// the update changes from one frame to the next. What a look-ahead starts
// from, and what a search through play goes back to.

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "game/frmZeffik.h"

namespace zk {

struct ZeffikMotion {
    glm::mat4 player{0.0f};  // his frame's transform
    int16_t playerstate = -1, animframe = 0;
    float vspeed = 0, jumpforward = 0;
    int32_t walkclock = 0, stateclock = 0;
    bool operator==(const ZeffikMotion&) const = default;
};

ZeffikMotion motionof(const frmZeffik& game);
// Puts motion into game: his frame and those fields.
void setmotion(frmZeffik& game, const ZeffikMotion& motion);

}  // namespace zk

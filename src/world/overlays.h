#pragma once
// The shadow, the floor grid and the following view, drawn over the game's
// own picture without changing it, brought up to date once a frame by the
// main loop, after the update: F2 switches Zeffik's shadow off and on, F3 the
// floor grid, F4 the following view. The shadow lies on the surface the rules
// would put him on; following moves the view by a smoothed copy of his
// displacement since it began, and switched off the view glides back to the
// camera frame's own pose.
//
// Everything here lives in the scene's overlay (platform/scene/overlay.h) and
// in this object: no field of the game window, no rule and no camera move
// changes. The keys reach the handlers and the key table as every key does.

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/frmZeffik.h"

namespace zk {

// How the shadow looks on the surface, and how it shrinks and fades with
// Zeffik's height above it.
constexpr float kShadowRadius = 100.0f;
constexpr float kShadowDarkness = 0.7f;
float shadowradius(float height);
float shadowdarkness(float height);

// How fast the following view catches up: critically damped, it settles
// within about a third of a second.
constexpr float kFollowRate = 0.018f;  // per millisecond

// The names the switches are kept under for the next run (platform/runtime/
// kept_settings.h).
inline constexpr const char* kKeptShadow = "overlays/shadow";
inline constexpr const char* kKeptFloor = "overlays/floor";
inline constexpr const char* kKeptFollow = "overlays/follow";

// The overlays a game's scene starts with: as the player left them, else the
// shadow and the floor on, following off.
void startoverlays(frmZeffik& game);

class Overlays {
public:
    // Key presses from here on switch the overlays.
    Overlays();

    // One frame: the switches pressed since the last one, the shadow under
    // Zeffik, the view's shift.
    void update(frmZeffik& game);

private:
    // Whether code was pressed an odd number of times since the last look.
    bool switched(int16_t code, uint32_t& seen) const;

    std::array<uint32_t, 3> seen_{};
    bool following_ = false;
    bool ticking_ = false;
    uint32_t lasttick_ = 0;
    // Zeffik's position less the view's shift when following began: the
    // shift follows his position less this.
    glm::vec3 anchor_{0.0f};
    glm::vec3 shift_{0.0f};
    glm::vec3 speed_{0.0f};  // of the shift, per millisecond
};

}  // namespace zk

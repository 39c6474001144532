#pragma once
// How far from Zeffik the following view and the view from behind stand, and
// how much further down they look: the mouse wheel brings them nearer or
// farther, Page Up and Page Down (held) tilt them to look down less or
// further, so that from the top of a staircase the drop ahead can be seen.
// What the player asked for is kept for the next run (camera/distance in
// world units, camera/tilt in whole degrees); the view moves to it smoothly.
// Nothing here changes a field of the game or a rule: the keys reach the
// handlers and the key table as every key does, and the wheel no handler
// sees (platform/window/wheel_turns.h).

#include <cstdint>

#include "game/frmZeffik.h"
#include "platform/scene/overlay.h"

namespace zk {

// How far the views stand from him: usually, and at the nearest and the
// farthest (world units).
constexpr float kViewDistance = 1100.0f;
constexpr float kViewNearest = 300.0f;
constexpr float kViewFarthest = 4000.0f;
// Each notch of the wheel away from the player takes the view this share of
// its distance nearer; toward the player, as much farther.
constexpr float kNotchShare = 0.85f;
// The tilt beyond the view's own (radians, down is more): the least, the
// most, and how fast Page Up / Page Down turn it, per millisecond.
constexpr float kLeastTilt = -0.35f;
constexpr float kMostTilt = 0.8f;
constexpr float kTiltRate = 0.0012f;
// How fast the view follows a new distance or tilt, per millisecond
// (about a quarter of a second).
constexpr float kReachRate = 0.012f;

inline constexpr const char* kKeptDistance = "camera/distance";
inline constexpr const char* kKeptTilt = "camera/tilt";

class ViewReach {
public:
    // As the player left it, and the wheel's turns from here on.
    explicit ViewReach(const frmZeffik& game);

    // One frame dt milliseconds after the last: the wheel turned since the
    // last, Page Up / Page Down held, and, from behind, the left drag's
    // moves (overlay's moveDrag, taken out: they move the view at once, as
    // far as they move the written camera). In the written camera's view
    // (shown false) the wheel and the keys do nothing.
    void update(frmZeffik& game, SceneOverlay& overlay, float dt, bool shown);

    // Where the view stands now, on its way to what was asked.
    float distance() const { return distance_; }
    float tilt() const { return tilt_; }
    // What was asked, and is kept.
    float wanteddistance() const { return wanteddistance_; }
    float wantedtilt() const { return wantedtilt_; }

private:
    void keep(frmZeffik& game);

    int32_t seenwheel_ = 0;
    float wanteddistance_ = kViewDistance, distance_ = kViewDistance;
    float wantedtilt_ = 0.0f, tilt_ = 0.0f;
    // The kept values, so that only a change is written, once it settles.
    int keptdistance_ = 0, kepttilt_ = 0;
};

}  // namespace zk

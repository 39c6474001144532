#pragma once
// The helps drawn and moved on top of the written game, brought up to date
// once a frame by the main loop, after the update: F2 switches Zeffik's shadow
// off and on, F3 the floor, F4 goes from the written camera to the following
// view, to the view from behind him (world/view/behind_view.h) and back, F5
// switches the faint ring that shows where a jump pressed now would land (the
// ring where he lands while he is in the air always shows). The shadow lies
// on the surface the rules would put him on, the rings where the game's own
// update lands him (world/view/landing_marker.h); following moves the view by a
// smoothed copy of his displacement since it began. Whichever view comes on
// starts with him in sight; in the views other than the written one a block
// between the eye and him is drawn see-through (world/view/clear_sight.h),
// and the wheel and Page Up / Page Down bring them nearer or farther and
// tilt them (world/view/view_reach.h).
//
// Everything here lives in the scene's overlay (platform/scene/overlay.h) and
// in this object: no field of the game window, no rule and no camera move
// changes. The keys reach the handlers and the key table as every key does.

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "world/view/behind_view.h"
#include "world/view/clear_sight.h"
#include "world/view/landing_marker.h"
#include "world/view/view_reach.h"

namespace zk {

// The views F4 goes through, in order.
enum class View { written, following, behind };
View viewof(const SceneOverlay& overlay);
// The caption of each view, which the help on screen shows as F4 changes it
// (world/words/switch_captions.cpp).
const char* viewcaption(View view);

// The landing rings: how wide, and how strong while he is in the air and
// while a jump is only being aimed.
constexpr float kMarkerRadius = 110.0f;
constexpr float kMarkerStrength = 0.9f;
constexpr float kAimStrength = 0.5f;
// The frame period the look-ahead takes before two frames have been seen,
// and the longest frame it counts (a longer one is a pause, not a period).
// It takes the frames' mean, kept over about this many frames, so a period
// that goes 16, 17, 16, 17 ms is looked ahead as it goes.
constexpr double kFirstPeriod = 16.0;
constexpr float kLongestPeriod = 100.0f;
constexpr double kPeriodFrames = 12.0;
// How far the floor reaches past the level's outermost blocks.
constexpr float kFloorMargin = 1500.0f;
// The following view's eye on its line of sight, this far ahead: where it
// puts Zeffik when it comes on while he is out of sight.
constexpr float kFollowFocus = 2000.0f;

// How the shadow looks on the surface, and how it shrinks and fades with
// Zeffik's height above it.
constexpr float kShadowRadius = 100.0f;
constexpr float kShadowDarkness = 0.7f;
float shadowradius(float height);
float shadowdarkness(float height);

// How fast the following view catches up: critically damped, it settles
// within about a third of a second.
constexpr float kFollowRate = 0.018f;  // per millisecond

// The following view's pose, brought distance / kViewDistance as far from
// his middle and turned round it by tilt (radians, positive looks further
// down), never steeper than kSteepestElevation over him or under him.
constexpr float kSteepestElevation = 1.4f;
glm::mat4 reached(glm::mat4 pose, const glm::vec3& middle, float distance, float tilt);

// The names the switches are kept under for the next run (platform/runtime/
// kept_settings.h): the view is following or from behind, or else the
// written camera's.
// Each switch's state at the first start, before the player sets it.
inline constexpr bool kShadowAtFirst = true;
inline constexpr bool kFloorAtFirst = true;
inline constexpr bool kBehindAtFirst = false;
inline constexpr bool kFollowAtFirst = false;
inline constexpr bool kAimAtFirst = true;
inline constexpr const char* kKeptShadow = "overlays/shadow";
inline constexpr const char* kKeptFloor = "overlays/floor";
inline constexpr const char* kKeptFollow = "overlays/follow";
inline constexpr const char* kKeptBehind = "overlays/behind";
inline constexpr const char* kKeptAim = "overlays/aim";

// The overlays a game's scene starts with: as the player left them, else the
// shadow, the floor and the rings on and the written camera's view.
void startoverlays(frmZeffik& game);

class Overlays {
public:
    // Key presses of game's window from here on switch the overlays.
    explicit Overlays(const frmZeffik& game);

    // One frame: the switches pressed since the last one, the shadow under
    // Zeffik, the view's shift.
    void update(frmZeffik& game);

private:
    // Whether code was pressed an odd number of times since the last look.
    static bool switched(const KeyPresses& presses, int16_t code, uint32_t& seen);

    // The following view's shift, the view from behind's pose, the rings.
    void follow(frmZeffik& game, const glm::vec3& at, float dt);
    void lookfrombehind(frmZeffik& game, float dt, bool starting);
    void mark(frmZeffik& game, double period);

    std::array<uint32_t, 4> seen_{};
    View view_ = View::written;
    BehindView behind_;
    ViewReach reach_;
    SeeThrough seethrough_;
    LandingMarker marker_;
    bool following_ = false;
    bool ticking_ = false;
    uint32_t lasttick_ = 0;
    // Zeffik's position less the view's shift when following began: the
    // shift follows his position less this.
    glm::vec3 anchor_{0.0f};
    glm::vec3 shift_{0.0f};
    glm::vec3 speed_{0.0f};  // of the shift, per millisecond
    double period_ = kFirstPeriod;
};

}  // namespace zk

/*
 * Turns wheel notches, the drag from behind and the held tilt keys into a wanted distance and
 * tilt, and eases the shown distance and tilt toward them. The constructor starts both pairs from
 * the kept settings, so the view does not glide at the first frame. update moves the wanted values
 * first and the shown ones after, and reaches keep only in a frame with neither tilting nor wheel
 * turns.
 */
#include "world/view/view_reach.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/camera_drag.h"
#include "platform/keys/key_table.h"
#include "platform/runtime/kept_settings.h"
#include "platform/window/toolkit.h"
#include "platform/window/wheel_turns.h"

namespace zk {

namespace {

constexpr float kPi = 3.14159265358979f;

int degreesof(float radians) { return int(std::lround(radians * 180.0f / kPi)); }

// A kept whole number between least and most; another text, or none, is
// fallback (said on standard error when there was a text).
int keptnumber(const KeptSettings& kept, const char* name, int fallback, int least, int most) {
    const std::string text = kept.keptText(name);
    if (text.empty()) return fallback;
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text, so "1100x" falls back just as a number out of range
    // does.
    if (fault == std::errc() && end == text.data() + text.size() && value >= least && value <= most) return value;
    std::fprintf(stderr, "Zeffik3D: the setting %s is not a whole number from %d to %d; it is %d this time\n", name,
                 least, most, fallback);
    return fallback;
}

}  // namespace

ViewReach::ViewReach(const frmZeffik& game) : seenwheel_(game.toolkit().wheel().total()) {
    const KeptSettings& kept = game.files().settings();
    keptdistance_ = keptnumber(kept, kKeptDistance, int(kViewDistance), int(kViewNearest), int(kViewFarthest));
    // Rounded to whole degrees, the tilt's limits are -20 and 46.
    kepttilt_ = keptnumber(kept, kKeptTilt, 0, degreesof(kLeastTilt), degreesof(kMostTilt));
    wanteddistance_ = distance_ = float(keptdistance_);
    wantedtilt_ = tilt_ = float(kepttilt_) * kPi / 180.0f;
}

void ViewReach::update(frmZeffik& game, SceneOverlay& overlay, float dt, bool shown) {
    const int32_t wheel = game.toolkit().wheel().total();
    const float notches = float(wheel - seenwheel_) / float(WheelTurns::kPerNotch);
    // Taken over before the test of shown, so turns made in the written camera's view are dropped
    // and do not all arrive when another view comes on.
    seenwheel_ = wheel;
    if (!shown) return;
    // Two notches from 1100 give 1100 * 0.85 * 0.85, about 795; a negative count divides instead.
    wanteddistance_ = std::clamp(wanteddistance_ * std::pow(kNotchShare, notches), kViewNearest, kViewFarthest);

    // A left drag from behind moves it in and out at once.
    if (overlay.moveDrag.y != 0.0f) {
        wanteddistance_ =
            std::clamp(wanteddistance_ - overlay.moveDrag.y * float(kAdvancePerPoint), kViewNearest, kViewFarthest);
        // The shown distance jumps along with the wanted one, so the easing below adds no lag to a
        // drag.
        distance_ = wanteddistance_;
    }
    overlay.moveDrag = glm::vec2(0.0f);

    const bool up = game.keystate[keyfor(KeyAction::tiltUp)] != 0;
    const bool down = game.keystate[keyfor(KeyAction::tiltDown)] != 0;
    const bool tilting = up != down;
    if (tilting) wantedtilt_ = std::clamp(wantedtilt_ + (down ? 1.0f : -1.0f) * kTiltRate * dt, kLeastTilt, kMostTilt);

    // The share of the remaining way covered in dt: about 0.175 at 16 ms, and the same glide
    // whatever the frame rate. A negative dt counts as 0, which would otherwise push the view away
    // from its goal.
    const float step = 1.0f - std::exp(-kReachRate * std::max(dt, 0.0f));
    distance_ += (wanteddistance_ - distance_) * step;
    tilt_ += (wantedtilt_ - tilt_) * step;
    // Kept once it no longer changes.
    if (!tilting && notches == 0.0f) keep(game);
}

void ViewReach::keep(frmZeffik& game) {
    const int distance = int(std::lround(wanteddistance_));
    const int tilt = degreesof(wantedtilt_);
    if (distance == keptdistance_ && tilt == kepttilt_) return;
    KeptSettings& kept = game.files().settings();
    if (distance != keptdistance_) kept.keepText(kKeptDistance, std::to_string(distance));
    if (tilt != kepttilt_) kept.keepText(kKeptTilt, std::to_string(tilt));
    keptdistance_ = distance;
    kepttilt_ = tilt;
}

}  // namespace zk

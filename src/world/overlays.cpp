#include "world/overlays.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/surfacebelow.h"
#include "platform/keys/keys.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/kept_settings.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"

namespace zk {

// Full size on the surface, 70 at a height of 300, and no smaller than 40 from 600 up.
float shadowradius(float height) { return kShadowRadius * std::clamp(1.0f - height / 1000.0f, 0.4f, 1.0f); }

// Fades sooner than the radius shrinks: 0.35 at a height of 300, and 0.14 from 480 up.
float shadowdarkness(float height) { return kShadowDarkness * std::clamp(1.0f - height / 600.0f, 0.2f, 1.0f); }

void startoverlays(frmZeffik& game) {
    SceneOverlay& overlay = game.scene->overlay();
    overlay.shadow = keptSwitch(kKeptShadow, true);
    overlay.floor = keptSwitch(kKeptFloor, true);
    overlay.follow = keptSwitch(kKeptFollow, false);
}

Overlays::Overlays() : seen_{keypresses(vbKeyF2), keypresses(vbKeyF3), keypresses(vbKeyF4)} {}

bool Overlays::switched(int16_t code, uint32_t& seen) const {
    const uint32_t now = keypresses(code);
    // The unsigned difference stays right when the counter wraps; an even number of presses
    // cancels out.
    const uint32_t presses = now - seen;
    seen = now;
    return (presses & 1u) != 0;
}

namespace {

// Moves value toward target over dt milliseconds as a critically damped
// spring does, exactly for a target that holds still meanwhile, so a long
// frame (a message box) cannot overshoot.
void springstep(glm::vec3& value, glm::vec3& speed, const glm::vec3& target, float dt) {
    const float w = kFollowRate;
    const glm::vec3 offset = value - target;
    const glm::vec3 lead = speed + w * offset;
    const float decay = std::exp(-w * dt);
    value = target + (offset + lead * dt) * decay;
    speed = (speed - w * lead * dt) * decay;
}

}  // namespace

void Overlays::update(frmZeffik& game) {
    if (!game.scene || !game.player || !game.world) return;
    SceneOverlay& overlay = game.scene->overlay();
    if (switched(vbKeyF2, seen_[0])) keepSwitch(kKeptShadow, overlay.shadow = !overlay.shadow);
    if (switched(vbKeyF3, seen_[1])) keepSwitch(kKeptFloor, overlay.floor = !overlay.floor);
    if (switched(vbKeyF4, seen_[2])) keepSwitch(kKeptFollow, overlay.follow = !overlay.follow);

    const D3DVECTOR feet = game.player->GetPosition(game.world.get());
    const glm::vec3 at(feet.x, feet.y, feet.z);

    if (overlay.shadow) {
        const float surface = surfacebelow(game, feet);
        const float height = std::max(feet.y - surface, 0.0f);
        overlay.shadowCentre = glm::vec3(feet.x, surface, feet.z);
        overlay.shadowRadius = shadowradius(height);
        overlay.shadowDarkness = shadowdarkness(height);
    }

    // The world's axes are the scene's, so a shift in the one is a shift in
    // the other.
    const uint32_t now = GetTickCount();
    const float dt = ticking_ ? float(now - lasttick_) : 0.0f;
    ticking_ = true;
    lasttick_ = now;
    if (overlay.follow && !following_) anchor_ = at - shift_;
    following_ = overlay.follow;
    const glm::vec3 target = following_ ? at - anchor_ : glm::vec3(0.0f);
    springstep(shift_, speed_, target, dt);
    // Back home, the view is the camera frame's pose exactly.
    if (!following_ && glm::length(shift_) < 0.05f && glm::length(speed_) < 0.0005f) {
        shift_ = glm::vec3(0.0f);
        speed_ = glm::vec3(0.0f);
    }
    overlay.viewShift = shift_;
}

}  // namespace zk

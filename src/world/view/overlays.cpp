/*
 * Turns key presses, Zeffik's place and the clock into what the scene overlay shows: shadow,
 * floor, landing ring, view pose and see-through blocks. startoverlays sets the switches from the
 * kept settings; Overlays::update carries one frame's work and writes changed switches back. Its
 * order matters: the ring needs the frame period, both moving views need the reach brought up to
 * date, and the fades need the finished pose. What is drawn goes into SceneOverlay, while press
 * counts, springs and the last tick stay in Overlays.
 */
#include "world/view/overlays.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "game/blockbox.h"
#include "game/surfacebelow.h"
#include "platform/keys/key_table.h"
#include "platform/keys/keys.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/kept_settings.h"
#include "platform/scene/frame.h"
#include "platform/scene/viewport.h"
#include "platform/window/key_presses.h"
#include "platform/window/translation.h"
#include "world/view/clear_sight.h"
#include "world/view/spring.h"

namespace zk {

// Full size on the surface, 0.7 of it at height 300, and 0.4 from 600 up.
float shadowradius(float height) { return kShadowRadius * std::clamp(1.0f - height / 1000.0f, 0.4f, 1.0f); }

// Pales sooner than the radius shrinks: half as dark at 300, and 0.2 from 480 up.
float shadowdarkness(float height) { return kShadowDarkness * std::clamp(1.0f - height / 600.0f, 0.2f, 1.0f); }

void startoverlays(frmZeffik& game) {
    SceneOverlay& overlay = game.scene->overlay();
    const KeptSettings& kept = game.files().settings();
    overlay.shadow = kept.keptSwitch(kKeptShadow, kShadowAtFirst);
    overlay.floor = kept.keptSwitch(kKeptFloor, kFloorAtFirst);
    overlay.behind = kept.keptSwitch(kKeptBehind, kBehindAtFirst);
    // Should both switches be kept on, behind wins, so the two flags are not set together.
    overlay.follow = !overlay.behind && kept.keptSwitch(kKeptFollow, kFollowAtFirst);
    overlay.marker = true;
    overlay.aim = kept.keptSwitch(kKeptAim, kAimAtFirst);
}

View viewof(const SceneOverlay& overlay) {
    if (overlay.behind) return View::behind;
    return overlay.follow ? View::following : View::written;
}

const char* viewcaption(View view) {
    switch (view) {
    case View::following: return translatable("captions", "View following Zeffik");
    case View::behind: return translatable("captions", "View from behind");
    default: return translatable("captions", "Written camera");
    }
}

Overlays::Overlays(const frmZeffik& game) : reach_(game) {
    const KeyPresses& presses = game.toolkit().presses();
    // Starting from the present counts, presses made before the overlays existed switch nothing.
    seen_ = {presses.of(keyfor(KeyAction::shadow)), presses.of(keyfor(KeyAction::floorGrid)),
             presses.of(keyfor(KeyAction::view)), presses.of(keyfor(KeyAction::jumpMarker))};
}

bool Overlays::switched(const KeyPresses& presses, int16_t code, uint32_t& seen) {
    const uint32_t now = presses.of(code);
    // Unsigned subtraction stays right when the count wraps. Only an odd number switches: from 7
    // to 10 is three presses and one change, while from 7 to 9 the two cancel out.
    const uint32_t since = now - seen;
    seen = now;
    return (since & 1u) != 0;
}

namespace {

// Whether at is in the picture seen from pose, well inside its edges.
bool insight(const frmZeffik& game, const glm::mat4& pose, const glm::vec3& at) {
    const glm::vec4 seen = glm::inverse(pose) * glm::vec4(at, 1.0f);
    // A point behind the eye or less than 100 ahead counts as out of sight, which also keeps the
    // divisions below away from zero.
    if (seen.z < 100.0f) return false;
    float field = 0.5f, aspect = 4.0f / 3.0f;
    if (game.viewport) {
        field = game.viewport->GetField();
        if (game.viewport->GetHeight() > 0)
            aspect = float(game.viewport->GetWidth()) / float(game.viewport->GetHeight());
    }
    const float inside = 0.8f;
    // With a field of 0.5 at 4:3, a point 1000 ahead may lie up to about 533 sideways and 400 up
    // or down.
    return std::abs(seen.x / seen.z) < field * aspect * inside && std::abs(seen.y / seen.z) < field * inside;
}

// The block tops as drawn, for the shadow and the rings to lie on, and the
// floor's reach: the level's blocks and a margin round them, and round Zeffik.
void placesurfaces(const frmZeffik& game, SceneOverlay& overlay, const glm::vec3& at) {
    overlay.tops.resize(size_t(std::max<int16_t>(game.blockcount, 0)));
    // Holds least x, least z, greatest x, greatest z. Starting from Zeffik, it is a proper area
    // even with no blocks.
    glm::vec4 area(at.x, at.z, at.x, at.z);
    for (int16_t i = 0; i < game.blockcount; ++i) {
        const auto x = float(game.blockx[i]), z = float(game.blockz[i]);
        overlay.tops[size_t(i)] = glm::vec4(x, float(blocktop(game.blocky[i])), z, kDrawnHalfWidth);
        area = glm::vec4(std::min(area.x, x), std::min(area.y, z), std::max(area.z, x), std::max(area.w, z));
    }
    overlay.floorArea = area + glm::vec4(-kFloorMargin, -kFloorMargin, kFloorMargin, kFloorMargin);
    overlay.floorLight = at;
}

}  // namespace

glm::mat4 reached(glm::mat4 pose, const glm::vec3& middle, float distance, float tilt) {
    glm::vec3 offset = glm::vec3(pose[3]) - middle;
    const float length = glm::length(offset);
    if (length < 1.0f) return pose;
    offset *= distance / kViewDistance;
    // Turned up (or down) round him, never over his head nor under his feet.
    const glm::vec3 side = glm::cross(offset, glm::vec3(0.0f, 1.0f, 0.0f));
    // side is offset crossed with up, so a positive turn raises the eye. Straight above or below
    // him there is no such axis, and only the distance is applied.
    if (glm::length(side) > 1e-3f * length) {
        const float elevation = std::asin(std::clamp(offset.y / glm::length(offset), -1.0f, 1.0f));
        // The limit is on the elevation reached, not on the tilt: 0.1 short of the steepest, a
        // tilt of 0.5 turns by only 0.1.
        const float turn = std::clamp(tilt, -kSteepestElevation - elevation, kSteepestElevation - elevation);
        const glm::mat4 turning = glm::rotate(glm::mat4(1.0f), turn, glm::normalize(side));
        // The axes turn along with the offset, so his middle keeps its place in the picture unless
        // aboveground then lifts the eye.
        for (int axis = 0; axis < 3; ++axis) pose[axis] = turning * pose[axis];
        offset = glm::vec3(turning * glm::vec4(offset, 0.0f));
    }
    pose[3] = glm::vec4(aboveground(middle + offset), 1.0f);
    return pose;
}

void Overlays::update(frmZeffik& game) {
    if (!game.scene || !game.player || !game.world) return;
    SceneOverlay& overlay = game.scene->overlay();
    const KeyPresses& presses = game.toolkit().presses();
    KeptSettings& kept = game.files().settings();
    if (switched(presses, keyfor(KeyAction::shadow), seen_[0]))
        kept.keepSwitch(kKeptShadow, overlay.shadow = !overlay.shadow);
    if (switched(presses, keyfor(KeyAction::floorGrid), seen_[1]))
        kept.keepSwitch(kKeptFloor, overlay.floor = !overlay.floor);
    // Each press goes on to the next view: written, following, from behind,
    // written again.
    const uint32_t views = presses.of(keyfor(KeyAction::view)) - seen_[2];
    seen_[2] += views;
    // Three presses within one frame come back to the same view, and nothing is kept.
    if (views % 3 != 0) {
        // From behind, two presses give (2 + 2) % 3 = 1, following. The casts need View's values
        // to run 0, 1, 2 in the order above.
        const View next = View((int(viewof(overlay)) + int(views % 3)) % 3);
        kept.keepSwitch(kKeptFollow, overlay.follow = next == View::following);
        kept.keepSwitch(kKeptBehind, overlay.behind = next == View::behind);
    }
    if (switched(presses, keyfor(KeyAction::jumpMarker), seen_[3]))
        kept.keepSwitch(kKeptAim, overlay.aim = !overlay.aim);

    const D3DVECTOR feet = game.player->GetPosition(game.world.get());
    const glm::vec3 at(feet.x, feet.y, feet.z);

    if (overlay.shadow) {
        const float surface = surfacebelow(game, feet);
        const float height = std::max(feet.y - surface, 0.0f);
        overlay.shadowCentre = glm::vec3(feet.x, surface, feet.z);
        overlay.shadowRadius = shadowradius(height);
        overlay.shadowDarkness = shadowdarkness(height);
    }
    if (overlay.shadow || overlay.marker || overlay.floor) placesurfaces(game, overlay, at);

    const uint32_t now = game.clock.GetTickCount();
    // The first frame has no tick before it and gets 0; after that, unsigned subtraction gives the
    // right time even when the tick count wraps.
    const float dt = ticking_ ? float(now - lasttick_) : 0.0f;
    // A running average: each frame moves period_ by 1/kPeriodFrames of the difference. Frames of
    // 0 ms and pauses beyond kLongestPeriod are left out, as they would skew the look-ahead's
    // frame times.
    if (ticking_ && dt >= 1 && dt <= kLongestPeriod) period_ += (double(dt) - period_) / kPeriodFrames;
    ticking_ = true;
    lasttick_ = now;
    mark(game, period_);

    const View view = viewof(overlay);
    reach_.update(game, overlay, dt, view != View::written);
    // Called in every view, since it is also what zeroes the shift and resets following_ once
    // follow is off.
    follow(game, at, dt);
    // Has to be read before view_ is overwritten, so that the springs restart only on the frame
    // the view comes on.
    const bool starting = view == View::behind && view_ != View::behind;
    view_ = view;
    if (view == View::behind) {
        lookfrombehind(game, dt, starting);
    } else if (view == View::written) {
        overlay.posed = false;
        seethrough_.clear(overlay);
    }
    if (overlay.posed) seethrough_.update(game, glm::vec3(overlay.pose[3]), dt, overlay);
}

void Overlays::follow(frmZeffik& game, const glm::vec3& at, float dt) {
    SceneOverlay& overlay = game.scene->overlay();
    const glm::mat4 camera = game.camera ? game.camera->worldTransform() : glm::mat4(1.0f);
    if (overlay.follow && !following_) {
        // Coming on with Zeffik out of sight, the view moves to put him ahead
        // of the eye at once; in sight, it starts from where it is.
        shift_ = insight(game, camera, at) ? glm::vec3(0.0f)
                                           : at - (glm::vec3(camera[3]) + glm::vec3(camera[2]) * kFollowFocus);
        speed_ = glm::vec3(0.0f);
        // anchor_ is where he stands in the unshifted view, and shift_ is sprung toward at -
        // anchor_: if he walks from x 100 to 400 after an unshifted start, the view settles 300
        // along. At the start the two agree, so the spring begins at rest.
        anchor_ = at - shift_;
    }
    following_ = overlay.follow;
    if (!following_) {
        // Switched off, the view is the camera frame's own pose at once.
        shift_ = glm::vec3(0.0f);
        speed_ = glm::vec3(0.0f);
        overlay.viewShift = shift_;
        return;
    }
    // The world's axes are the scene's, so a shift in the one is a shift in
    // the other.
    springstep(shift_, speed_, shift_ - (at - anchor_), kFollowRate, dt);
    overlay.viewShift = shift_;
    // The overlay still holds last frame's pose, already scaled and turned by reached; posed is
    // off while shownpose reads the overlay, and on again once the new pose is in.
    overlay.posed = false;
    overlay.pose = reached(shownpose(overlay, camera), at + glm::vec3(0.0f, kZeffikMiddle, 0.0f), reach_.distance(),
                           reach_.tilt());
    overlay.posed = true;
}

void Overlays::lookfrombehind(frmZeffik& game, float dt, bool starting) {
    SceneOverlay& overlay = game.scene->overlay();
    if (starting) behind_.start(game);
    overlay.pose = behind_.update(game, overlay, dt, reach_.distance(), reach_.tilt());
    overlay.posed = true;
}

void Overlays::mark(frmZeffik& game, double period) {
    SceneOverlay& overlay = game.scene->overlay();
    // With the strength at 0 first, each early return below leaves no ring.
    overlay.markerStrength = 0.0f;
    overlay.markerWarning = false;
    if (!overlay.marker) return;
    const bool jumping = game.playerstate == takeoff || game.playerstate == airborne;
    const bool aiming = overlay.aim && game.playerstate == walking;
    if (!jumping && !aiming) return;
    // In the air the look-ahead goes by the keys as held; on foot it presses the jump first, to
    // show where one made now would end.
    const std::optional<glm::vec3> landing = marker_.landing(game, period, !jumping);
    if (!landing) return;
    // A jump that ends with him sunk in a block: the ring in the warning
    // colour, where he sinks in.
    overlay.markerWarning = insideablock(game, *landing);
    overlay.markerCentre = overlay.markerWarning ? seenplace(game, *landing) : *landing;
    overlay.markerRadius = kMarkerRadius;
    overlay.markerStrength = jumping ? kMarkerStrength : kAimStrength;
}

}  // namespace zk

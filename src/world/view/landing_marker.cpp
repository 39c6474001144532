/*
 * Predicts where Zeffik lands by stepping the rules on a private copy of the game. landing goes by
 * the keys as held, with a jump added if asked, and reuses its last answer while the start
 * matches; jumpwith tries a chosen jump and stores no answer. Both fill the copy through
 * copystate, adjust it and hand it to run. A run leaves the copy wherever it ended, so copystate
 * must come before each one.
 */
#include "world/view/landing_marker.h"

#include <algorithm>
#include <cmath>

#include "game/blockbox.h"
#include "game/rules_step.h"
#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"
#include "world/view/clear_sight.h"

namespace zk {

bool insideablock(const frmZeffik& game, const glm::vec3& at) {
    for (int16_t i = 0; i < game.blockcount; ++i)
        if (onfootprint(game.blockx[i], game.blockz[i], at.x, at.z) && insideband(game.blocky[i], at.y)) return true;
    return false;
}

glm::vec3 seenplace(const frmZeffik& game, const glm::vec3& at) {
    glm::vec3 seen = at;
    for (int16_t i = 0; i < game.blockcount; ++i) {
        // Only a column around at with its top above it counts: at height 100 under tops of 300
        // and 600, the result is 600.
        const auto top = float(blocktop(game.blocky[i]));
        const bool column = std::abs(at.x - float(game.blockx[i])) < kDrawnHalfWidth &&
                            std::abs(at.z - float(game.blockz[i])) < kDrawnHalfWidth;
        if (column && at.y < top && top > seen.y) seen.y = top;
    }
    return seen;
}

LandingMarker::LandingMarker() : copy_(std::make_unique<Copy>()) {
    copy_->game.world = IDirect3DRMFrame::create(nullptr);
    copy_->game.player = IDirect3DRMFrame::create(copy_->game.world.get());
    // The clock reads ticks through a bare pointer, which stays good when the marker is moved, as
    // the Copy keeps its place on the heap.
    copy_->game.clock.setSource([copy = copy_.get()] { return copy->ticks; });
}

void LandingMarker::copystate(const frmZeffik& game) {
    frmZeffik& copy = copy_->game;
    setmotion(copy, motionof(game));
    copy.blockcount = game.blockcount;
    for (int16_t i = 0; i < game.blockcount; ++i) {
        copy.blockx[i] = game.blockx[i];
        copy.blocky[i] = game.blocky[i];
        copy.blockz[i] = game.blockz[i];
        copy.blocktype[i] = game.blocktype[i];
    }
    copy.turnrate = game.turnrate;
    copy.walkspeed = game.walkspeed;
    for (int16_t key : kPlayKeys) copy.keystate[key] = game.keystate[key];
}

LandingMarker::Start LandingMarker::start(const frmZeffik& game, bool jumpnow) const {
    Start s;
    s.motion = motionof(game);
    s.blockcount = game.blockcount;
    for (std::size_t k = 0; k < s.keys.size(); ++k) s.keys[k] = game.keystate[kPlayKeys[k]];
    s.jumpnow = jumpnow;
    return s;
}

std::optional<glm::vec3> LandingMarker::landing(const frmZeffik& game, double period, bool jumpnow) {
    // Put as a negation, the test turns away a NaN period too; from 1 ms up, the rounded ticks in
    // run rise with every frame.
    if (!game.player || !game.world || !(period >= 1)) return std::nullopt;
    const Start from = start(game, jumpnow);
    // lastperiod_ starts at 0, so the first call cannot match. Drift is measured from the period
    // last run with, 0.825 ms either way at 16.5, so slow changes add up to a new run.
    if (from == last_ && std::abs(period - lastperiod_) <= kPeriodDrift * lastperiod_) return lastlanding_;
    last_ = from;
    lastperiod_ = period;
    lastlanding_ = lookahead(game, period, jumpnow);
    return lastlanding_;
}

std::optional<glm::vec3> LandingMarker::lookahead(const frmZeffik& game, double period, bool jumpnow) {
    copystate(game);
    frmZeffik& copy = copy_->game;
    if (jumpnow) {
        copy.keystate[keyfor(KeyAction::jump)] = -1;
        copy.keystate[keyfor(KeyAction::showOff)] = 0;
    }
    return run(period);
}

std::optional<glm::vec3> LandingMarker::jumpwith(const frmZeffik& game, double period, bool walking, float turn) {
    if (!game.player || !game.world || !(period >= 1)) return std::nullopt;
    copystate(game);
    frmZeffik& copy = copy_->game;
    // Combined before the frame's own transform, the turn is about his own axis and leaves him on
    // the spot.
    if (turn != 0.0f) copy.player->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, turn);
    // Drops the keys copystate has just brought over, so it has to come after it.
    for (int16_t key : kPlayKeys) copy.keystate[key] = 0;
    copy.keystate[keyfor(KeyAction::jump)] = -1;
    if (walking) copy.keystate[keyfor(KeyAction::walkForward)] = -1;
    return run(period);
}

std::optional<glm::vec3> LandingMarker::run(double period) {
    frmZeffik& copy = copy_->game;
    copy.lasttick = 0;
    for (int frame = 1; frame * period < kLookAheadLimit; ++frame) {
        // Rounding the product instead of adding up rounded periods keeps the error within half a
        // tick: 16.5 gives 17, 33, 50, 66.
        copy_->ticks = uint32_t(std::lround(frame * period));
        // A look-ahead that lands on the win block wins nothing: no beep, no box.
        if (steprules(copy, ShowOutcome::no).error) return std::nullopt;
        // The zk:: is needed, as plain landing names the member function here.
        if (copy.playerstate == zk::landing) {
            const D3DVECTOR at = copy.player->GetPosition(copy.world.get());
            return glm::vec3(at.x, at.y, at.z);
        }
        // Not jumping after all: still walking, or Shift's show-off.
        if (copy.playerstate != takeoff && copy.playerstate != zk::airborne) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zk

#include "world/view/landing_marker.h"

#include <algorithm>
#include <cmath>

#include "game/rules_step.h"
#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"

namespace zk {

LandingMarker::LandingMarker() : copy_(std::make_unique<Copy>()) {
    copy_->game.world = IDirect3DRMFrame::create(nullptr);
    copy_->game.player = IDirect3DRMFrame::create(copy_->game.world.get());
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
    if (!game.player || !game.world || !(period >= 1)) return std::nullopt;
    const Start from = start(game, jumpnow);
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
    copy.lasttick = 0;
    for (int frame = 1; frame * period < kLookAheadLimit; ++frame) {
        copy_->ticks = uint32_t(std::lround(frame * period));
        // A look-ahead that lands on the win block wins nothing: no beep, no box.
        if (steprules(copy, ShowOutcome::no).error) return std::nullopt;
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

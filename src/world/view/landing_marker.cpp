#include "world/view/landing_marker.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/runtime/clock.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"
#include "platform/window/toolkit.h"

namespace zk {

namespace {

// The keys the update reads.
constexpr int16_t kReadKeys[] = {vbKeyShift, vbKeySpace, vbKeyLeft, vbKeyUp, vbKeyRight, vbKeyDown};

// Shows no outcome and sounds no beep: a look-ahead that lands on the win
// block wins nothing.
class SilentToolkit : public HeadlessToolkit {
public:
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

// The toolkit and the clock of the look-ahead for as long as it runs, unseen
// by a recorder of the game's clock and message boxes; the game's own come back however it
// ends.
class LookAheadScope {
public:
    explicit LookAheadScope(const uint32_t& ticks)
        : toolkit_(toolkit()), watcher_(std::exchange(toolkitwatcher(), {})), clock_([&ticks] { return ticks; }) {
        setToolkit(&silent_);
    }
    ~LookAheadScope() {
        setToolkit(&toolkit_);
        toolkitwatcher() = std::move(watcher_);
    }
    LookAheadScope(const LookAheadScope&) = delete;
    LookAheadScope& operator=(const LookAheadScope&) = delete;

private:
    SilentToolkit silent_;
    Toolkit& toolkit_;
    ToolkitWatcher watcher_;
    OwnClock clock_;
};

}  // namespace

LandingMarker::LandingMarker() : copy_(std::make_unique<Copy>()) {
    copy_->game.world = IDirect3DRMFrame::create(nullptr);
    copy_->game.player = IDirect3DRMFrame::create(copy_->game.world.get());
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
    for (int16_t key : kReadKeys) copy.keystate[key] = game.keystate[key];
}

LandingMarker::Start LandingMarker::start(const frmZeffik& game, bool jumpnow) const {
    Start s;
    s.motion = motionof(game);
    s.blockcount = game.blockcount;
    for (std::size_t k = 0; k < s.keys.size(); ++k) s.keys[k] = game.keystate[kReadKeys[k]];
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
        copy.keystate[vbKeySpace] = -1;
        copy.keystate[vbKeyShift] = 0;
    }
    uint32_t ticks = 0;
    copy.lasttick = 0;
    const LookAheadScope scope(ticks);
    for (int frame = 1; frame * period < kLookAheadLimit; ++frame) {
        ticks = uint32_t(std::lround(frame * period));
        try {
            copy.doanimation();
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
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

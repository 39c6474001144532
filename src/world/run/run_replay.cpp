#include "world/run/run_replay.h"

#include <chrono>
#include <optional>
#include <thread>

#include "platform/keys/key_table.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_player.h"

namespace zk {

namespace {

// A replay that runs this far behind its pace leaves passes undrawn until it
// has caught up.
constexpr auto kDrawnBehindBy = std::chrono::milliseconds(20);

// Keeps the replay at the speed it was played (or a few times that): the
// wall clock and the recorded one, from a moment at which they met.
class Pace {
public:
    // The moment on the wall clock of the recorded reading.
    std::chrono::steady_clock::time_point due(uint32_t reading) const {
        return wallstart_ + std::chrono::milliseconds(int32_t(reading - recordedstart_)) / speed_;
    }
    // Whether the recorded reading's moment has long passed.
    bool behind(uint32_t reading) const {
        return started_ && std::chrono::steady_clock::now() > due(reading) + kDrawnBehindBy;
    }
    int speed() const { return speed_; }
    // From the recorded reading on, speed times as fast as it was played.
    void setspeed(int speed, uint32_t reading) {
        meet(reading);
        speed_ = speed;
    }
    // Waits until the recorded reading's moment. The first sets the start.
    void waitfor(uint32_t reading) {
        const auto now = std::chrono::steady_clock::now();
        if (!started_) return meet(reading, now);
        const auto when = due(reading);
        // A recording paused for long (the game stopped) is not waited out.
        if (when > now && when - now < std::chrono::seconds(2)) std::this_thread::sleep_until(when);
    }
    // The two clocks meet again: the wall's now is the recorded reading.
    void meet(uint32_t reading, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) {
        started_ = true;
        wallstart_ = now;
        recordedstart_ = reading;
    }

private:
    bool started_ = false;
    int speed_ = 1;
    std::chrono::steady_clock::time_point wallstart_;
    uint32_t recordedstart_ = 0;
};

// The game window's toolkit, with each message box closed by itself when it
// was closed in the run, once the player plays.
class ReplayingToolkit : public Toolkit {
public:
    ReplayingToolkit(Toolkit& shown, Pace& pace) : shown_(shown), pace_(pace) {}
    void playing(RunPlayer& player) { player_ = &player; }
    std::unique_ptr<NativeWindow> createWindow(Window& window) override { return shown_.createWindow(window); }
    void doEvents() override { shown_.doEvents(); }
    // The first reading after the box is when it was closed. Closed sooner
    // (OK, Escape), the replay goes on from there at the recorded speed.
    void MsgBox(const std::string& text) override {
        const uint32_t closed = player_->nextreading();
        shown_.MsgBoxUntil(text, pace_.due(closed));
        pace_.meet(closed);
    }
    void Beep() override { shown_.Beep(); }
    // The program's end is the shown toolkit's, whichever of the two was asked.
    void quit(int status) override { shown_.quit(status); }
    std::optional<int> quitstatus() const override { return shown_.quitstatus(); }

private:
    Toolkit& shown_;
    RunPlayer* player_ = nullptr;
    Pace& pace_;
};

// game, shown with toolkit from now on.
frmZeffik& shownwith(frmZeffik& game, Toolkit& toolkit) {
    game.showWith(toolkit);
    return game;
}

}  // namespace

// The window is shown with the replay's toolkit before the player puts its
// watchers on the window's toolkit.
struct ScreenReplay::Parts {
    Parts(frmZeffik& game, RunFile run, PassHooks& hooks, RunRecorder& recorder)
        : hooks(hooks),
          toolkit(game.toolkit(), pace),
          player(shownwith(game, toolkit), std::move(run), hooks, &recorder),
          seentwice(toolkit.presses().of(keyfor(KeyAction::replayTwice))),
          seenfour(toolkit.presses().of(keyfor(KeyAction::replayFourTimes))),
          seenend(toolkit.presses().of(keyfor(KeyAction::replaySkip))) {
        toolkit.playing(player);
    }
    // The speed keys pressed since the pass before: each sets its speed, or
    // back to the speed it was played at when it is the speed already.
    void readkeys() {
        int speed = pace.speed();
        const auto turned = [&](int16_t key, uint32_t& seen, int to) {
            const uint32_t presses = toolkit.presses().of(key);
            if (((presses - seen) & 1u) != 0) speed = speed == to ? 1 : to;
            seen = presses;
        };
        turned(keyfor(KeyAction::replayTwice), seentwice, 2);
        turned(keyfor(KeyAction::replayFourTimes), seenfour, 4);
        if (speed != pace.speed()) pace.setspeed(speed, player.nexttick());
        const uint32_t ends = toolkit.presses().of(keyfor(KeyAction::replaySkip));
        skip = skip || ends != seenend;
        seenend = ends;
    }
    PassHooks& hooks;
    Pace pace{};
    ReplayingToolkit toolkit;
    RunPlayer player;
    uint32_t seentwice, seenfour, seenend;
    bool skip = false;  // End: the replay ends after its last outcome
};

ScreenReplay::ScreenReplay(frmZeffik& game, RunFile run, PassHooks& hooks, RunRecorder& recorder)
    : parts_(std::make_unique<Parts>(game, std::move(run), hooks, recorder)) {
    Parts& r = *parts_;
    hooks.passbegins = [&r](frmZeffik& played) {
        if (!r.player.beginpass()) {
            played.End(0);
            return;
        }
        r.readkeys();
        if (r.skip && r.player.pastoutcomes()) {
            played.End(0);
            return;
        }
        r.pace.waitfor(r.player.nexttick());
    };
    // The recorded events of the loop's message step are delivered there (the
    // player delivers those of a message box itself).
    hooks.messagesdone = [&r](frmZeffik&) { r.player.messagestep(); };
}

bool ScreenReplay::paused() const { return parts_->player.paused(); }

int ScreenReplay::speed() const { return parts_->pace.speed(); }

RunShown ScreenReplay::shown() const { return {1, std::nullopt, parts_->player.time(), parts_->pace.speed()}; }

bool ScreenReplay::drawpass() const { return !parts_->pace.behind(parts_->player.nexttick()); }

ScreenReplay::~ScreenReplay() {
    parts_->hooks.passbegins = nullptr;
    parts_->hooks.messagesdone = nullptr;
}

}  // namespace zk

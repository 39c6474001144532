#include "world/run_replay.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/window/toolkit.h"
#include "world/main_loop.h"
#include "world/run_player.h"

namespace zk {

namespace {

// The toolkit in use, with the recorded events of the loop's message step
// delivered there (the player delivers those of a message box itself).
class ReplayingToolkit : public Toolkit {
public:
    ReplayingToolkit(Toolkit& shown, RunPlayer& player, frmZeffik& game)
        : shown_(shown), player_(player), game_(game) {}
    std::unique_ptr<NativeWindow> createWindow(Window& window) override { return shown_.createWindow(window); }
    void doEvents() override {
        shown_.doEvents();
        const MainLoop* loop = runningloop(game_);
        if (loop && loop->step() == PassStep::Messages) player_.messagestep();
    }
    void MsgBox(const std::string& text) override { shown_.MsgBox(text); }
    void Beep() override { shown_.Beep(); }
    [[noreturn]] void End(int status) override {
        shown_.End(status);
        // The compiler cannot see that a call through the base never returns.
        std::abort();
    }

private:
    Toolkit& shown_;
    RunPlayer& player_;
    frmZeffik& game_;
};

struct Replay {
    std::unique_ptr<RunPlayer> player;
    std::unique_ptr<ReplayingToolkit> toolkit;
    // The wall clock and the recorded clock at the first pass.
    std::optional<std::chrono::steady_clock::time_point> wallstart;
    uint32_t recordedstart = 0;
};

Replay& replay() {
    static Replay r;
    return r;
}

// Waits until as much time has passed on the wall clock since the first pass
// as on the recorded clock, so the replay runs at the speed it was played.
void pace(Replay& r) {
    const uint32_t next = r.player->nexttick();
    const auto now = std::chrono::steady_clock::now();
    if (!r.wallstart) {
        r.wallstart = now;
        r.recordedstart = next;
        return;
    }
    const auto due = *r.wallstart + std::chrono::milliseconds(next - r.recordedstart);
    // A recording paused for long (a message box left open) is not waited out.
    if (due > now && due - now < std::chrono::seconds(2)) std::this_thread::sleep_until(due);
}

}  // namespace

void replayinwindow(frmZeffik& game, RunFile run) {
    Replay& r = replay();
    r.player = std::make_unique<RunPlayer>(game, std::move(run));
    r.toolkit = std::make_unique<ReplayingToolkit>(toolkit(), *r.player, game);
    setToolkit(r.toolkit.get());
    passhooks().passbegins = [&r](frmZeffik&) {
        if (!r.player->beginpass()) End(0);
        pace(r);
    };
}

}  // namespace zk

#pragma once
// A recorded run played in the game window on screen (zeffik3d --replay):
// the same updates at the recorded clock, paced to the time they took (or
// twice or four times as fast: 2 and 4, the same key again back), until the
// recording's end, which ends the program; End ends it once its last win or
// loss has passed. A replay behind its pace leaves
// passes undrawn until it has caught up, so a pause, whose passes took no
// time of the game's clock, goes by at once. Each message box stays open as
// long as it was in the run, then closes by itself. Escape still ends it
// sooner.

#include <memory>

#include "game/frmZeffik.h"
#include "world/run/run_file.h"
#include "world/run/run_tally.h"

namespace zk {

struct PassHooks;
class RunRecorder;

// A replay of a game: from its making on, the game's main loop plays run
// (make it before the window is shown). It lives as long as the game;
// hooks are the game's, and its recorder records nothing meanwhile. The
// game window is shown with the replay's toolkit, which wraps the one it had:
// the window goes before the replay (the game's context holds them so).
class ScreenReplay {
public:
    ScreenReplay(frmZeffik& game, RunFile run, PassHooks& hooks, RunRecorder& recorder);
    ~ScreenReplay();
    ScreenReplay(const ScreenReplay&) = delete;
    ScreenReplay& operator=(const ScreenReplay&) = delete;

    // Whether the run was paused in the pass begun last.
    bool paused() const;
    // How many times as fast as it was played it plays now.
    int speed() const;
    // Whether the pass begun last is drawn: not while the replay has to catch
    // up with its pace.
    bool drawpass() const;
    // What the timer shows: the run's time as it was, as far as it has played.
    RunShown shown() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace zk

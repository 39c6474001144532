#pragma once
// Where a run plugs into the main loop's passes (world/pass/main_loop.h): the
// recorder, a replay and the update trace set these hooks, and the loop,
// which stands above them, calls them. So the run knows nothing of the loop.

#include <cstdint>
#include <functional>

#include "game/frmZeffik.h"
#include "game/step_events.h"

namespace zk {

// What rides along with every pass of a game's main loop, besides the game
// itself; each hook is empty unless set. One a game (world/pass/game_context.h).
struct PassHooks {
    // A pass begins: the run recorder marks it, a replay feeds it what was
    // recorded for it.
    std::function<void(frmZeffik& game)> passbegins;
    // The rules' step is done, before its outcome is shown: the run recorder
    // learns from it what the box about to open says.
    std::function<void(const StepEvents& events)> stepped;
    // Then the step is heard: the game's sound plays it (sound/game_sound.h).
    // True when the sound plays the outcome's beep itself, so that the
    // toolkit's bell does not ring.
    std::function<bool(const StepEvents& events)> heard;
    // The update of pass number pass is done: the update trace writes its line.
    std::function<void(const frmZeffik& game, uint64_t pass)> updatedone;
    // The pass's message step has handled the window's pending events: a
    // replay delivers the events recorded in it.
    std::function<void(frmZeffik& game)> messagesdone;

    // Whether the game's update (doanimation) runs now, in a main loop's pass
    // or in a tool that runs the updates alone: the clock readings taken
    // meanwhile are the rules' own; any other (the load handler's, what is
    // drawn on top) is not. Whoever runs the update holds an UpdateScope
    // around it.
    bool inupdate() const { return updates > 0; }
    int updates = 0;  // the UpdateScopes open now
};

class UpdateScope {
public:
    explicit UpdateScope(PassHooks& hooks) : hooks_(hooks) { ++hooks_.updates; }
    ~UpdateScope() { --hooks_.updates; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    PassHooks& hooks_;
};

// One step of the rules as a game plays it (the main loop's update, a
// recorded run's): inside an UpdateScope of hooks, the rules stepped
// (game/rules_step.h), hooks.stepped told what happened, then the outcome
// shown as the step shows it. A run-time error abandons the rest of the step
// and is told in the events.
StepEvents playstep(frmZeffik& game, PassHooks& hooks);

}  // namespace zk

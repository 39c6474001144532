#pragma once
// The game paused and played on: P (or a pad's east button) pauses and plays
// on, and F1's panel of keys pauses the game while it is shown. While paused
// the main loop runs no update, the game's clock stands still (every reading
// is the last one before the pause, so the rules, the run's time and the
// captions' fading all stop), and "Paused" stands over the picture. The first
// update after a pause steps by one frame, the time the last pass before it
// took, not by the pause.
//
// A pause is an input of its own: the run's recording keeps where it began
// and ended (world/run/run_file.h), and a replay pauses where the recording
// says, whatever its viewer presses, so a run with pauses plays back update
// for update.

#include <cstdint>

#include "platform/runtime/clock.h"

namespace zk {

class GameContext;
class frmZeffik;

// The first update after a pause steps by the time of the last pass before
// it, kept within these: a pause in the first pass has no pass before it.
constexpr uint32_t kStepAfterFirstPause = 16;  // one refresh at 60 Hz
constexpr uint32_t kLongestStepAfterPause = 100;

class GamePause {
public:
    // The pause of context's game, whose clock it stands in front of (unless
    // the game plays a replay, whose clock stood still as it was recorded).
    explicit GamePause(GameContext& context);
    ~GamePause();
    GamePause(const GamePause&) = delete;
    GamePause& operator=(const GamePause&) = delete;

    // A pass begins: true when its update is left out. Notes a change in
    // the run being recorded, and shows or takes away "Paused".
    bool passbegins();
    // The level started again: it starts unpaused.
    void restarted();

    bool paused() const { return paused_; }

private:
    uint32_t reading(uint32_t raw);
    void turn(bool paused);

    GameContext& context_;
    frmZeffik& game_;
    const bool replay_;
    Clock::Source behind_;  // the clock's source before the pause stood in front of it
    uint32_t seenP_;
    bool bykey_ = false;  // P turned it on
    bool paused_ = false;
    bool resuming_ = false;                 // the next reading is the first after a pause
    bool passbegun_ = false;                // the next reading is the first of its pass
    uint32_t taken_ = 0;                    // the time the pauses took, taken out of every reading
    uint32_t last_ = 0;                     // the last reading given
    uint32_t passstart_ = 0;                // the first reading of the last pass run
    uint32_t step_ = kStepAfterFirstPause;  // the time that pass took
    bool stepknown_ = false;
};

}  // namespace zk

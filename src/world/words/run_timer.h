#pragma once
// The time of the run over the picture, in the bottom right corner: running in
// tenths of a second from the first key that plays (an arrow, Space or Shift;
// the time to read the level's hint is free), stopped at "You Win" and shown
// then to the hundredth, with "New best" over it when it beat the level's
// best; stopped at "You Lose" before any win, with "Run lost: R to try again"
// over it. When a level with a best time starts, "Best 12.34 s" stands over it
// for a while. T shows and hides the timer (kept between runs). The time is the
// run recorder's, read off the rules' clock (world/run/run_recorder.h); nothing
// here changes the game.

#include <cstdint>
#include <string>

#include "game/frmZeffik.h"
#include "platform/window/translation.h"
#include "world/run/run_tally.h"

namespace zk {

inline constexpr const char* kKeptTimer = "overlays/timer";
// Over the stopped time of a run lost, until R starts a new one.
inline constexpr const char* kRunLost = translatable("captions", "Run lost: R to try again");

// The row of the top edge's left-hand column where a replay says so.
constexpr int kReplayRow = 0;

// The timer's rows in the bottom edge's right-hand column, top first.
enum TimerRows : int {
    kBestRow = 0,  // "Best 12.34 s" at the start, "New best" at the win
    kTimeRow = 1,  // the running time, or the time of the win
};

// The timer's text for a run time: tenths while it runs, hundredths once won.
std::string timertext(uint32_t ms, bool won);

class RunTimer {
public:
    // Presses of T in game's window from here on show and hide it.
    explicit RunTimer(const frmZeffik& game);
    // Once a frame, after the update: the time of the run the game plays
    // (its recorder's, or a replay's), and "Replay" with its speed in the
    // top left corner while it plays one back.
    void update(frmZeffik& game, const RunShown& run);

private:
    uint32_t seenT_;
    bool shown_;
    uint64_t run_ = 0;      // the number of the run whose start was shown (world/run/run_recorder.h)
    std::string said_;      // the time as shown now
    bool wonsaid_ = false;  // the win's or the loss's words were shown
    int replaysaid_ = 0;    // the replay's speed as shown, 0 for none
};

}  // namespace zk

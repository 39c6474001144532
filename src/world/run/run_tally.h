#pragma once
// The time of a run, told from its events as they come: the recorder's as it
// records them, a replay's as it plays them, and a whole recording's at once
// (wintime). The one reckoning of a run's time, so that the timer, the best
// times and a replay all say the same.

#include <cstdint>
#include <optional>

#include "world/run/run_file.h"

namespace zk {

// The time of a run, in milliseconds of the rules' clock: from the first
// update after the first key that plays (an arrow, Space or Shift) went down,
// to now, or to the update that showed "You Win" once it has; nothing before.
struct RunTime {
    uint32_t ms = 0;
    bool won = false;
    bool newbest = false;  // the win beat the level's best time (or was its first)
    // "You Lose" came before any win: the time stopped there, and no win of
    // the run counts until R starts a new one.
    bool lost = false;
};

class RunTally {
public:
    // The next event of the run; true when it is the box of the run's first
    // win (none lost before it), whose time wonin() then holds.
    bool note(const RunEvent& e);
    // The run's time as RunTime says (never a new best: that is the best
    // times' to say), or nothing before its first rules' reading.
    std::optional<RunTime> time() const;
    std::optional<uint32_t> wonin() const { return wonin_; }

private:
    bool moved_ = false;                 // a key that plays has gone down
    std::optional<uint32_t> firsttick_;  // the rules' first reading after that
    uint32_t lasttick_ = 0;              // the latest one
    std::optional<uint32_t> wonin_;      // the run's time at its first win
    std::optional<uint32_t> lostin_;     // the run's time at "You Lose" before any win
};

// What the timer shows of a game's run: the one being recorded, or the one
// a replay plays.
struct RunShown {
    uint64_t run = 0;              // a new number is a new run
    std::optional<uint32_t> best;  // the level's best time when the run began
    std::optional<RunTime> time;
    int replayspeed = 0;  // a replay's speed (1, 2 or 4 times as played); 0 for a run played
};

}  // namespace zk

#pragma once
// Every run is recorded as the game plays it, from the level's load to its
// end (Escape, a restart, another level): each clock reading the main loop
// takes and each key and mouse event the game window receives, with the pass
// of the loop it came in (world/run/run_file.h). Finished runs are kept in the
// runs folder of the player's data folder: the last few, and the best run of
// each level.
//
// Nothing here changes the game: it only watches the clock, the input and
// the message boxes on their way in.

#include <cstdint>
#include <optional>
#include <string>

#include "game/frmZeffik.h"
#include "world/run/run_file.h"

namespace zk {

// How many finished runs are kept, newest first: last-1.zrun to last-N.zrun.
constexpr int kKeptRuns = 5;

// A run of game on the level file levelpath begins: from now on what the
// game takes from outside is recorded. A run still being recorded ends
// first, as a restart when it was of the same file, else as "level".
void startrun(frmZeffik& game, const std::string& levelpath);

// The run being recorded ends, with ending as its last line, and is kept.
void endrun(const std::string& ending);

// The run being recorded, or nullptr.
const RunFile* recordingrun();
// How many runs have begun: a new number is a new run.
uint64_t runsbegun();

// The best time of the level of the run being recorded, as it stood when the
// run began.
std::optional<uint32_t> recordingbest();

// The time of the run being recorded, in milliseconds of the rules' clock:
// from the first update after the first key that plays (an arrow, Space or
// Shift) went down, to now, or to the update that showed "You Win" once it
// has; nothing before.
struct RunTime {
    uint32_t ms = 0;
    bool won = false;
    bool newbest = false;  // the win beat the level's best time (or was its first)
    // "You Lose" came before any win: the time stopped there, and no win of
    // the run counts until R starts a new one.
    bool lost = false;
};
std::optional<RunTime> recordingtime();

// The time of a finished run: up to its first win, if it has one before any
// "You Lose".
std::optional<uint32_t> wintime(const RunFile& run);

// Stops recording anything while a replay plays; resumerecording lets the
// next run be recorded again (the replay is over).
void stoprecording();
void resumerecording();

}  // namespace zk

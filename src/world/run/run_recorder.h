#pragma once
// Every run is recorded as the game plays it, from the level's load to its
// end (Escape, a restart, another level): each clock reading the main loop
// takes and each key and mouse event the game window receives, with the pass
// of the loop it came in (world/run/run_file.h). Finished runs are kept in the
// runs folder of the player's data folder: the last few, and the best run of
// each level.
//
// Nothing here changes the game: it only watches the clock, the input and
// the message boxes on their way in. Each game has its recorder
// (world/pass/game_context.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/frmZeffik.h"
#include "game/step_events.h"
#include "world/run/run_file.h"
#include "world/run/run_tally.h"

namespace zk {

// How many finished runs are kept, newest first: last-1.zrun to last-N.zrun.
constexpr int kKeptRuns = 5;

class BestTimes;
struct PassHooks;

// The runs of one game, recorded one after another. It watches the clock,
// the input and the message boxes from the first run on; files are the
// game's (its runs are kept in their data folder), hooks the game's pass
// hooks and besttimes the game's best times.
class RunRecorder {
public:
    RunRecorder(GameFiles& files, BestTimes& besttimes, PassHooks& hooks);
    // The watchers go; a run still being recorded stays in its file, as one
    // of a game that was killed does.
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // A run of game on the level file levelpath begins: from now on what the
    // game takes from outside is recorded. A run still being recorded ends
    // first, as a restart when it was of the same file, else as "level".
    void startrun(frmZeffik& game, const std::string& levelpath);

    // The run being recorded ends, with ending as its last line, and is kept.
    void endrun(const std::string& ending);

    // The game paused (paused) or plays on, from the pass begun last.
    void notepause(bool paused);

    // The run being recorded, or nullptr.
    const RunFile* recordingrun() const;
    // How many runs have begun: a new number is a new run.
    uint64_t runsbegun() const { return begun_; }

    // The best time of the level of the run being recorded, as it stood when
    // the run began.
    std::optional<uint32_t> recordingbest() const;

    // The time of the run being recorded, as RunTime says.
    std::optional<RunTime> recordingtime() const;
    // What the timer shows of it.
    RunShown shown() const { return {runsbegun(), recordingbest(), recordingtime()}; }

    // Stops recording anything while a replay plays (its watchers go, for
    // the replay's own); resumerecording lets the next run be recorded again
    // (the replay is over).
    void stoprecording();
    void resumerecording() { stopped_ = false; }

    struct Recording;

private:
    // The recorder watches toolkit (the game window's) from a run's start.
    void watch(Toolkit& toolkit);
    void unwatch();
    void noteclock(uint32_t ticks);
    void notemessage();
    void notewin(Recording& now);
    void keep(Recording& done);

    GameFiles& files_;
    BestTimes& besttimes_;
    PassHooks& hooks_;
    Toolkit* watched_ = nullptr;  // the toolkit whose watchers are in place
    bool stopped_ = false;
    Outcome outcome_ = Outcome::none;  // of the step just done, until its box opens
    uint64_t begun_ = 0;
    std::unique_ptr<Recording> now_;
};

// The time of a finished run: up to its first win, if it has one before any
// "You Lose".
std::optional<uint32_t> wintime(const RunFile& run);

// The file of the best run of run's level (of its name and content), kept
// with its best time and never pruned: a new best run takes its place.
std::string bestrunpath(const Folders& folders, const RunFile& run);

}  // namespace zk

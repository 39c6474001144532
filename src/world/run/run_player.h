#pragma once
// Plays a recorded run back into a game window: the recorded clock readings
// through the game's clock, the recorded key and mouse events through the
// window's handlers, each at the point of the pass where the game took it
// when it was played. So the same passes give the same game, update for
// update. The game's own input is held back while a run plays.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/frmZeffik.h"
#include "world/run/run_file.h"
#include "world/run/run_tally.h"

namespace zk {

class RunRecorder;
struct PassHooks;

// A recording that does not fit the game it is played into.
struct RunMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RunPlayer {
public:
    // Takes over the clock and the game window's input until destroyed;
    // hooks are the game's (whether its update runs), and recorder, when the
    // game has one, records nothing meanwhile.
    RunPlayer(frmZeffik& game, RunFile run, const PassHooks& hooks, RunRecorder* recorder = nullptr);
    ~RunPlayer();
    RunPlayer(const RunPlayer&) = delete;
    RunPlayer& operator=(const RunPlayer&) = delete;

    // A pass begins: delivers the events recorded before it and at its
    // start. False when the recording has no more passes, or when the
    // program is to end (a recorded Escape).
    bool beginpass();
    // The pass's message step: delivers the events recorded in it.
    void messagestep();
    // Raises RunMismatch when the game read the clock where the recording
    // has none, or of the other kind.
    void check() const;

    // The recorded clock reading to come next, for pacing a replay shown on
    // screen; the last one at the end.
    uint32_t nexttick() const;
    // The recorded clock reading to come next, of either kind; once a message
    // box has opened, the first reading after it was closed.
    uint32_t nextreading() const;
    const RunFile& run() const { return run_; }
    // Whether the game was paused in the pass begun last: its update is left
    // out, as it was.
    bool paused() const { return paused_; }
    // The run's time as far as it has played.
    std::optional<RunTime> time() const;
    // Whether the recording's last win or loss is behind (it has none).
    bool pastoutcomes() const { return next_ > lastoutcome_; }

private:
    uint32_t readclock(bool rules);
    // A message box of the update opened: delivers the events recorded while
    // it was open.
    void messagebox();
    void deliverinputs();

    frmZeffik& game_;
    RunFile run_;
    RunRecorder* recorder_;
    std::size_t next_ = 0;  // the next event of run_ to play
    uint32_t lastreading_ = 0;
    bool paused_ = false;
    std::size_t lastoutcome_ = 0;  // one after the last box of a win or a loss, or 0
    mutable RunTally tally_;       // of the events played
    mutable std::size_t tallied_ = 0;
    std::string mismatch_;  // what went wrong, the first time
};

// The bytes of the file at path, read as a recording is: raises RunMismatch,
// its message "Zeffik3D: cannot replay PATH: WHY", when it is missing, is no
// regular file (a folder, a named pipe, a device), is empty or is larger
// than any recording.
std::string readreplayfile(const std::string& path);

// A recording read from path, with the path of its level: the shipped level
// or the player's of its name whose file is still the one it was played on.
// Raises RunMismatch, its message "Zeffik3D: cannot replay PATH: WHY", when
// the file cannot be read (as readreplayfile says), is damaged or of a newer format, or its level is
// gone or has changed.
struct Recording {
    RunFile run;
    std::string levelpath;
};
Recording openrecording(const std::string& path, const Folders& folders);

}  // namespace zk

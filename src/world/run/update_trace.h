#pragma once
// The game window's update trace (zeffik3d --trace FILE): the line of every
// update (world/run/update_line.h) written to FILE as the game plays, flushed
// line by line, since the game ends by leaving the process.
//
// FILE is never a file the game reads (the level, the recording it plays):
// one that is the same file by its device and inode, under whatever name, is
// refused before it is opened, so it is never emptied. A named pipe is
// opened without waiting: one that nothing reads is refused. A line that
// cannot be written (a full disk, a reader that went away) is said once on
// standard error, no later line is written, and the game then ends with
// status 1 (endstatus).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zk {

struct PassHooks;

class UpdateTrace {
public:
    UpdateTrace() = default;
    ~UpdateTrace();
    UpdateTrace(const UpdateTrace&) = delete;
    UpdateTrace& operator=(const UpdateTrace&) = delete;

    // Opens the file at path; reads names the files the game reads. Empty
    // when the trace runs, else what stops it:
    // "Zeffik3D: cannot write the update trace PATH: WHY".
    std::string start(const std::string& path, const std::vector<std::string>& reads);
    // From now on the main loop of the game whose pass hooks these are writes
    // the line of every update, numbered from the first the trace sees; the
    // trace outlives the game. Nothing when the trace was not started.
    void follow(PassHooks& hooks);

    // The status for the game to end with: 1 once a line was lost, else status.
    int endstatus(int status) const { return lost_ ? 1 : status; }

private:
    void write(const std::string& line);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool lost_ = false;
    uint64_t lines_ = 0;
};

}  // namespace zk

#pragma once
// The game's command line, read before any window system is opened:
//   zeffik3d [--data DIR] [--replay RUN] [--trace FILE] [LEVEL]
// --help and --version print and end the program with status 0; an option it
// does not know, a missing value or a second level end it with a one-line
// error on standard error and status 2.

#include <string>

namespace zk {

struct StartOptions {
    // The level to play at once, without the launcher, as an absolute path;
    // empty for the launcher.
    std::string level;
    // The data folder given with --data; empty for the one found by itself.
    std::string dataFolder;
    // A recorded run to play in the game window instead of a level (--replay).
    std::string replay;
    // A file for the line of every update of the game window (--trace).
    std::string trace;
};

StartOptions readCommandLine(int argc, char** argv);

}  // namespace zk

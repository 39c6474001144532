#pragma once
// zeffik-replay's command line:
//   zeffik-replay [--data DIR] SCRIPT
// --help and --version print and end the tool with status 0; an option it does
// not know, a missing value, no script or a second one end it with a one-line
// error on standard error and status 2.

#include <string>

namespace zk::replay {

struct ReplayOptions {
    // The script of commands, or a recorded run.
    std::string script;
    // The game's data folder given with --data; empty for the one found by itself.
    std::string dataFolder;
};

ReplayOptions readReplayCommandLine(int argc, char** argv);

}  // namespace zk::replay

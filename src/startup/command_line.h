#pragma once
// The game's command line, read before any window system is opened:
//   zeffik3d [--data DIR] [--replay RUN] [--trace FILE] [QT OPTIONS] [LEVEL]
//   zeffik3d [--data DIR] --check [--frame-ms MS] LEVEL...
//   zeffik3d [--data DIR] --edit FILE
// --help, --help-all (Qt's options too) and --version print and end the
// program with status 0; an option neither it nor Qt knows, a missing value
// or a second level end it with a one-line error on standard error and status
// 2. Qt's own options (-platform, -display, -style, ...) are taken and left in
// the command line for QApplication, which reads them itself.

#include <string>
#include <vector>

namespace zk {

struct StartOptions {
    // The level to play at once, without the launcher, as an absolute path;
    // empty for the launcher.
    std::string level;
    // The data folder given with --data; empty for the one found by itself.
    std::string dataFolder;
    // A level file to build in the level maker (--edit), as an absolute
    // path; empty when not.
    std::string edit;
    // A recorded run to play in the game window instead of a level (--replay).
    std::string replay;
    // A file for the line of every update of the game window (--trace).
    std::string trace;
    // Qt's platform and X display, when given (-platform, -display), which
    // the check for a display must know; empty when not.
    std::string qtPlatform;
    std::string qtDisplay;
    // --check: the levels to say of whether they can be won, as given, and
    // the one frame time of --frame-ms (0 for the game's three).
    bool checking = false;
    std::vector<std::string> check;
    int frameMs = 0;
};

StartOptions readCommandLine(int argc, char** argv);

}  // namespace zk

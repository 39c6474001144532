#pragma once
// The folders one game reads its files from and keeps the player's in. Each
// game has its own (see game_files.h): main sets them from the command line
// and the player's base folders, a test or a tool as it needs.

#include <string>

namespace zk {

// The data folder the game was installed with, found from the executable's
// own folder (games/../share/games/zeffik3d), when it is there; else the
// executable's own folder, as in the build tree's game folder.
std::string installedProgramFolder();

// The folder that holds the running executable ("." when it cannot be told).
std::string executableFolder();

struct Folders {
    // The folder that holds the game's data files (models, textures, the
    // title picture and the shipped levels): the installed one unless the
    // --data option, a tool or a test names another.
    std::string program = installedProgramFolder();
    // The folder of the player's own levels, listed after the shipped ones;
    // empty for none.
    std::string playerLevels;
    // The player's data folder ($XDG_DATA_HOME/zeffik3d), where the best
    // times and the recorded runs are kept; empty for nowhere.
    std::string playerData;

    // The program folder joined with a file name by "/".
    std::string inProgram(const std::string& fileName) const { return program + "/" + fileName; }
};

}  // namespace zk

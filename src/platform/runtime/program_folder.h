#pragma once
// The folder that holds the game's data files (models, textures, the title
// picture and the shipped levels). In order:
// - the folder set with setProgramFolder (the --data option, tools, tests);
// - the data folder the game was installed with, found from the executable's
//   own folder (games/../share/games/zeffik3d), when it is there;
// - the executable's own folder, as in the build tree's game folder.

#include <string>

namespace zk {

std::string programFolder();
// An empty folder goes back to the installed data folder or the executable's.
void setProgramFolder(std::string folder);
// The program folder joined with a file name by "/".
std::string inProgramFolder(const std::string& fileName);

// The folder of the player's own levels, listed after the shipped ones;
// empty (the default) for none.
std::string playerLevelFolder();
void setPlayerLevelFolder(std::string folder);

// The player's data folder ($XDG_DATA_HOME/zeffik3d), where the best times
// and the recorded runs are kept; empty (the default) for nowhere.
std::string playerDataFolder();
void setPlayerDataFolder(std::string folder);

// The folder that holds the running executable ("." when it cannot be told).
std::string executableFolder();

}  // namespace zk

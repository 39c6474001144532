#pragma once
// The folder that holds the game's data files: the folder of the executable
// unless a tool points it elsewhere.

#include <string>

namespace zk {

std::string programFolder();
void setProgramFolder(std::string folder);
// The program folder joined with a file name by "/".
std::string inProgramFolder(const std::string& fileName);

}  // namespace zk

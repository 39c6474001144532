#pragma once
// Reading a whole file into memory, for the level loader.

#include <string>

namespace zk {

// The bytes of the file at path. Raises "File not found" naming the file when
// there is no such file, and naming the system's reason too when the file
// cannot be opened or read (a folder, no permission).
std::string readTextFile(const std::string& path);

}  // namespace zk

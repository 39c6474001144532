#pragma once
// The benchmarks play the level of the game folder with the most blocks.

#include <filesystem>
#include <string>

namespace zk::bench {

// The game folder beside the benchmark's own folder.
std::string gameFolder();
// The number of blocks in a level file; -1 when it is not one.
int blocksIn(const std::filesystem::path& file);
// The level file in folder with the most blocks.
std::string biggestLevel(const std::string& folder);

}  // namespace zk::bench

#pragma once
// A small reader of level files for the data checks: the header field, then
// records of type, x, z and height separated by commas and line breaks.

#include <filesystem>
#include <string>
#include <vector>

namespace zk::test {

struct LevelRecord {
    int type = 0;
    double x = 0;       // grid position along x
    double z = 0;       // grid position along z
    double height = 0;  // grid height level
};

struct LevelFile {
    std::string header;
    std::vector<LevelRecord> records;
};

// Throws std::runtime_error, naming what is wrong, when the file cannot be
// read or is not a level.
LevelFile readLevelFile(const std::filesystem::path& path);
LevelFile parseLevel(const std::string& text);

}  // namespace zk::test

/*
 * Finds the level a benchmark plays by parsing each .txt file in a folder and keeping the path
 * with the highest record count.
 */
#include "biggest_level.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"

namespace zk::bench {

std::string gameFolder() {
    return (std::filesystem::path(installedProgramFolder()).parent_path() / "Zeffik3D").string();
}

int blocksIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        LevelReader reader(std::move(bytes), file.filename().string());
        LevelRecords records(reader);
        int blocks = 0;
        // Reading moves on to the next record; a RuntimeError at the fourth discards the count,
        // giving -1, not 3.
        for (; records.more(); ++blocks) records.read();
        return blocks;
    } catch (const RuntimeError&) {
        return -1;
    }
}

std::string biggestLevel(const std::string& folder) {
    std::string best;
    // Matches the -1 of an unreadable file, which therefore never wins, while an empty level with
    // 0 blocks can; if nothing wins, the result is an empty string.
    int most = -1;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        const int blocks = blocksIn(entry.path());
        // On a tie the first file listed stays, and directory order is unspecified.
        if (blocks > most) {
            most = blocks;
            best = entry.path().string();
        }
    }
    return best;
}

}  // namespace zk::bench

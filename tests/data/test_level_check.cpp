// zeffik3d --check (startup/level_check.h) as a level maker meets it: the
// line of each level and the exit status of them all, for levels that can
// be won, cannot, are undecided within a small limit or do not load.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "startup/level_check.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGameFolder = ZEFFIK_GAME_DIR;

// A small level written for the test: no play wins (the win block stands
// two levels up, with no step to it).
fs::path unwinnable() {
    // The process id keeps test processes running side by side from sharing, or removing, each
    // other's file.
    fs::path file = fs::temp_directory_path() / ("zeffik-check-" + std::to_string(getpid()) + "-high.txt");
    // The record is type 4, x 0, z 3, height 1. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before anyone opens the path.
    std::ofstream(file) << "Out of reach\n4,0,3,1\n";
    return file;
}

// One call of checklevels with the exact lines and status it must give. The lines follow the order
// of the arguments, levels before fixtures. WonAtEveryFrameTime passes frameMs 0 and expects 10,
// 16 and 33 ms in its line; WonAtOneFrameTime passes 33 and expects that period alone.
struct Checked {
    const char* name;
    std::vector<std::string> levels;    // in the game folder, or "" for the unwinnable level
    std::vector<std::string> fixtures;  // then these, of the tests' fixtures
    int frameMs;
    int places;
    std::vector<std::string> lines;
    int status;
};

// GoogleTest finds this by argument-dependent lookup and reports a case by its name instead of
// dumping the struct's bytes.
void PrintTo(const Checked& c, std::ostream* out) { *out << c.name; }

class Check : public testing::TestWithParam<Checked> {};

// The check writes to a temporary file, which is read back line by line, so wording, order and
// number of lines must all match.
TEST_P(Check, SaysALineALevelAndEndsWithItsStatus) {
    const fs::path high = unwinnable();
    std::vector<std::string> levels;
    for (const std::string& level : GetParam().levels)
        levels.push_back(level.empty() ? high.string() : (kGameFolder / level).string());
    // The folder and the slash are joined as adjacent literals, so ZEFFIK_DATA_FIXTURES must
    // expand to a string literal.
    for (const std::string& fixture : GetParam().fixtures) levels.push_back(ZEFFIK_DATA_FIXTURES "/" + fixture);
    // The deleter closes the file on every way out of the test, and a tmpfile is deleted when
    // closed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    const int status = checklevels(levels, GetParam().frameMs, kGameFolder.string(), out.get(), GetParam().places,
                                   std::chrono::milliseconds(0));
    // The position stands after the last line written; without going back to the start, fgets
    // would find nothing to read.
    std::rewind(out.get());
    std::vector<std::string> lines;
    char buffer[1024];
    // fgets keeps the line break, which the expected lines lack, so it is dropped. It also stops
    // after 1023 characters: a longer line would arrive as two entries.
    while (std::fgets(buffer, sizeof buffer, out.get())) {
        lines.emplace_back(buffer);
        if (lines.back().ends_with('\n')) lines.back().pop_back();
    }
    fs::remove(high);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(status, GetParam().status);
}

const std::string kNoWin =
    "no play of the kinds tried wins (turning to eight headings, walking, stopping, jumping, "
    "from the very edge too)";
// Must stay the same as the name unwinnable() builds, since the check's line starts with the file
// name without its folder.
const std::string kHigh = "zeffik-check-" + std::to_string(getpid()) + "-high.txt";
// The error text holds the full path, while the line's start holds the bare file name. kGameFolder
// is defined higher up in this file, so it is initialized before this.
const std::string kMissing = (kGameFolder / "00-missing.txt").string();

// The mixed cases fix which status wins: an undecided level outranks a won one, and a failed level
// outranks an undecided one. With a limit of 2 places the first level is still won, but its traps
// stay unknown. The names become part of the test names, so they must be unique and hold letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(
    Levels, Check,
    testing::Values(
        Checked{"WonAtEveryFrameTime",
                {"01-first-steps.txt"},
                {},
                0,
                kCheckedPlaces,
                {"01-first-steps.txt: can be won in 2 moves (10, 16 and 33 ms)"},
                kAllWon},
        Checked{"WonAtOneFrameTime",
                {"02-step-up.txt"},
                {},
                33,
                kCheckedPlaces,
                {"02-step-up.txt: can be won in 2 moves (33 ms)"},
                kAllWon},
        Checked{"CannotBeWon",
                {""},
                {},
                0,
                kCheckedPlaces,
                {kHigh + ": cannot be won at 16 ms (318 places tried; also at 10 and 33 ms): " + kNoWin},
                kSomeFailed},
        Checked{"DoesNotLoad",
                {"00-missing.txt"},
                {},
                0,
                kCheckedPlaces,
                {"00-missing.txt: File not found: " + kMissing},
                kSomeFailed},
        Checked{"UndecidedWithinASmallLimit",
                {"06-long-jumps.txt"},
                {},
                16,
                2,
                {"06-long-jumps.txt: undecided after 2 places"},
                kSomeUndecided},
        Checked{"OneUndecidedAmongWon",
                {"01-first-steps.txt", "06-long-jumps.txt"},
                {},
                16,
                2,
                {"01-first-steps.txt: can be won in 2 moves (16 ms), traps not known after 2 places",
                 "06-long-jumps.txt: undecided after 2 places"},
                kSomeUndecided},
        Checked{"OneFailedAmongUndecided",
                {"06-long-jumps.txt", "00-missing.txt"},
                {},
                16,
                2,
                {"06-long-jumps.txt: undecided after 2 places", "00-missing.txt: File not found: " + kMissing},
                kSomeFailed},
        Checked{"TrapsTold",
                {},
                {"level4-old.txt"},
                16,
                kCheckedPlaces,
                {"level4-old.txt: can be won in 5 moves (16 ms), 111 trap places (the first at x 1, z 8, height level "
                 "-1)"},
                kAllWon}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test

// The levels that ship in the game folder: loaded by the game's own loader,
// labelled, and winnable by playing them with the game's own update.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/block_types.h"
#include "headless_game.h"
#include "platform/files/level_reader.h"
#include "platform/runtime/data_file.h"
#include "winning_keys.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> levelFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ZEFFIK_GAME_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string nameOf(const fs::path& level) {
    std::string name = level.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::string headerOf(const fs::path& level) {
    DataFile file(level.string(), kMaxLevelFileBytes);
    LevelReader reader([&file](char* buffer, std::size_t size) { return file.read(buffer, size); }, level.string());
    return reader.readText("header");
}

class EachLevel : public testing::TestWithParam<fs::path> {
protected:
    HeadlessGame game{GetParam()};
    const frmZeffik& level = game.record();
};

TEST_P(EachLevel, HoldsOneToFiftyOneBlocksOfKnownTypes) {
    EXPECT_GE(level.blockcount, 1);
    EXPECT_LE(level.blockcount, 51);
    for (int i = 0; i < level.blockcount; ++i) {
        EXPECT_GE(level.blocktype[i], 0);
        EXPECT_LE(level.blocktype[i], kLastBlockType);
    }
}

TEST_P(EachLevel, SaysWhatItIsInItsHeader) {
    const std::string header = headerOf(GetParam());
    EXPECT_GE(header.size(), 10u) << "header: \"" << header << "\"";
}

TEST_P(EachLevel, HasAWinBlockThatCanShowItsMessage) {
    // A win block at height -1 or lower (stored below -60) has its top at or
    // below the ground and never counts as landed on.
    bool hasWin = false;
    for (int i = 0; i < level.blockcount; ++i) hasWin = hasWin || (blockrole(level.blocktype[i]) == BlockRole::win && level.blocky[i] >= -60);
    EXPECT_TRUE(hasWin);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, EachLevel, testing::ValuesIn(levelFiles()),
                         [](const auto& info) { return nameOf(info.param); });

// The steady frame period changes how a jump flies: at 10 ms the upward speed
// passes exactly through 0 at the top, which turns a jump over open ground
// into a straight drop; at 33 ms the jump is 33 units lower.
struct Played {
    fs::path level;
    int frameMs;
};

void PrintTo(const Played& p, std::ostream* out) {
    *out << p.level.filename().string() << " at " << p.frameMs << " ms";
}

std::vector<Played> everyLevelAtEveryPeriod() {
    std::vector<Played> all;
    for (const fs::path& level : levelFiles())
        for (int frameMs : {10, 16, 33}) all.push_back({level, frameMs});
    return all;
}

class Winnable : public testing::TestWithParam<Played> {};

TEST_P(Winnable, ByPlayingItWithTheGamesOwnUpdate) {
    const WinSearch search = searchForAWin(GetParam().level, GetParam().frameMs);
    ASSERT_TRUE(search.keys) << "no play from " << search.places << " places reaches the WIN block";
    RecordProperty("keys", *search.keys);
    RecordProperty("places", search.places);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, Winnable, testing::ValuesIn(everyLevelAtEveryPeriod()), [](const auto& info) {
    return nameOf(info.param.level) + "_" + std::to_string(info.param.frameMs) + "ms";
});

TEST(Levels, AtLeastFourShipWithTheGame) { EXPECT_GE(levelFiles().size(), 4u); }

TEST(Levels, OneHoldsExactlyFiftyOneBlocks) {
    const auto files = levelFiles();
    const bool full = std::any_of(files.begin(), files.end(),
                                  [](const fs::path& f) { return HeadlessGame(f).record().blockcount == 51; });
    EXPECT_TRUE(full);
}

TEST(Levels, PracticeLevelIsTheFiveBlockExample) {
    const auto files = levelFiles();
    const auto practice =
        std::find_if(files.begin(), files.end(), [](const fs::path& f) { return headerOf(f) == "Practice level"; });
    ASSERT_NE(practice, files.end());
    struct Block {
        int16_t type;
        double x, y, z;
    };
    const std::vector<Block> expected = {
        {1, 600, -60, 0}, {1, 900, 240, 0}, {2, 900, -60, 300}, {0, 1200, 240, 0}, {4, 1500, 540, 0},
    };
    const HeadlessGame game(*practice);
    const frmZeffik& level = game.record();
    ASSERT_EQ(level.blockcount, int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(level.blocktype[i], expected[i].type) << "block " << i;
        EXPECT_EQ(level.blockx[i], expected[i].x) << "block " << i;
        EXPECT_EQ(level.blocky[i], expected[i].y) << "block " << i;
        EXPECT_EQ(level.blockz[i], expected[i].z) << "block " << i;
    }
}

// The search itself, on small levels whose answer is plain: records of type,
// grid x, grid z and height level.
struct SmallLevel {
    const char* name;
    const char* records;
    bool winnable;
};

void PrintTo(const SmallLevel& l, std::ostream* out) { *out << l.name; }

class WinSearchOn : public testing::TestWithParam<SmallLevel> {};

TEST_P(WinSearchOn, FindsAWinExactlyWhenThereIsOne) {
    const fs::path file = fs::temp_directory_path() / ("zeffik-level-" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "A small level\n" << GetParam().records;
    const WinSearch search = searchForAWin(file, 16);
    fs::remove(file);
    EXPECT_EQ(search.keys.has_value(), GetParam().winnable)
        << search.keys.value_or("no win") << " (played from " << search.places << " places)";
}

INSTANTIATE_TEST_SUITE_P(
    SmallLevels, WinSearchOn,
    testing::Values(SmallLevel{"WinBlockOnTheGround", "4,0,3,0\n", true},
                    SmallLevel{"WinBlockTwoLevelsUp", "4,0,3,1\n", false},
                    SmallLevel{"OneStepThenTheWinBlock", "1,0,3,0\n4,0,4,1\n", true},
                    SmallLevel{"OnlyStepIsRadioactive", "2,0,3,0\n4,0,4,1\n", false},
                    SmallLevel{"HopAcrossAGapAtTheSameHeight", "1,0,3,0\n1,0,4,1\n4,0,7,1\n", true},
                    SmallLevel{"WinBlockBuriedBelowTheGround", "4,0,3,-1\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test

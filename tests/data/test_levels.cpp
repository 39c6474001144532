// The levels that ship in the game folder: well formed, labelled, and
// winnable with the game's own jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "jump_check.h"
#include "level_file.h"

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

std::string testName(const testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::string describe(const std::vector<int>& route) {
    std::string s;
    for (int block : route) s += (s.empty() ? "" : " -> ") + std::to_string(block);
    return s;
}

class EachLevel : public testing::TestWithParam<fs::path> {
protected:
    LevelFile level = readLevelFile(GetParam());
};

TEST_P(EachLevel, HoldsOneToFiftyOneBlocksOfKnownTypes) {
    EXPECT_GE(level.records.size(), 1u);
    EXPECT_LE(level.records.size(), 51u);
    for (const LevelRecord& r : level.records) {
        EXPECT_GE(r.type, 0);
        EXPECT_LE(r.type, 4);
    }
}

TEST_P(EachLevel, SaysWhatItIsInItsHeader) {
    EXPECT_GE(level.header.size(), 10u) << "header: \"" << level.header << "\"";
}

TEST_P(EachLevel, HasAWinBlockThatCanShowItsMessage) {
    // A win block at height -1 or lower has its top at or below the ground
    // and never counts as landed on.
    const bool hasWin = std::any_of(level.records.begin(), level.records.end(),
                                    [](const LevelRecord& r) { return r.type == 4 && r.height >= 0; });
    EXPECT_TRUE(hasWin);
}

// The steady frame period changes how a jump flies: at 10 ms the upward speed
// passes exactly through 0 at the top, which turns a jump over open ground
// into a straight drop; at 33 ms the jump is 33 units lower.
TEST_P(EachLevel, CanBeWonWithTheGamesJump) {
    for (int frameMs : {10, 16, 33}) {
        const auto route = winningRoute(level.records, frameMs);
        ASSERT_TRUE(route) << "no way to a WIN block with frames of " << frameMs << " ms";
        RecordProperty("route_" + std::to_string(frameMs) + "ms", describe(*route));
    }
}

INSTANTIATE_TEST_SUITE_P(GameFolder, EachLevel, testing::ValuesIn(levelFiles()), testName);

TEST(Levels, AtLeastFourShipWithTheGame) { EXPECT_GE(levelFiles().size(), 4u); }

TEST(Levels, OneHoldsExactlyFiftyOneBlocks) {
    const auto files = levelFiles();
    const bool full = std::any_of(files.begin(), files.end(),
                                  [](const fs::path& f) { return readLevelFile(f).records.size() == 51; });
    EXPECT_TRUE(full);
}

TEST(Levels, PracticeLevelIsTheFiveBlockExample) {
    const auto files = levelFiles();
    const auto practice = std::find_if(files.begin(), files.end(),
                                       [](const fs::path& f) { return readLevelFile(f).header == "Practice level"; });
    ASSERT_NE(practice, files.end());
    const std::vector<LevelRecord> expected = {
        {1, 2, 0, 0}, {1, 3, 0, 1}, {2, 3, 1, 0}, {0, 4, 0, 1}, {4, 5, 0, 2},
    };
    const LevelFile level = readLevelFile(*practice);
    ASSERT_EQ(level.records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(level.records[i].type, expected[i].type) << "block " << i;
        EXPECT_EQ(level.records[i].x, expected[i].x) << "block " << i;
        EXPECT_EQ(level.records[i].z, expected[i].z) << "block " << i;
        EXPECT_EQ(level.records[i].height, expected[i].height) << "block " << i;
    }
}

// The checker itself, on small levels whose answer is plain.
struct RouteCase {
    const char* name;
    std::vector<LevelRecord> blocks;
    bool winnable;
};

class JumpCheck : public testing::TestWithParam<RouteCase> {};

TEST_P(JumpCheck, FindsAWayExactlyWhenThereIsOne) {
    EXPECT_EQ(winningRoute(GetParam().blocks, 16).has_value(), GetParam().winnable);
}

INSTANTIATE_TEST_SUITE_P(
    SmallLevels, JumpCheck,
    testing::Values(RouteCase{"WinBlockOnTheGround", {{4, 0, 3, 0}}, true},
                    RouteCase{"WinBlockTwoLevelsUp", {{4, 0, 3, 1}}, false},
                    RouteCase{"OneStepThenTheWinBlock", {{1, 0, 3, 0}, {4, 0, 4, 1}}, true},
                    RouteCase{"OnlyStepIsRadioactive", {{2, 0, 3, 0}, {4, 0, 4, 1}}, false},
                    RouteCase{"HopAcrossAGapAtTheSameHeight", {{1, 0, 3, 0}, {1, 0, 4, 1}, {4, 0, 7, 1}}, true},
                    RouteCase{"WinBlockBuriedBelowTheGround", {{4, 0, 3, -1}}, false}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(LevelReader, ReadsAQuotedHeaderWithCommasAndRecordsOverSeveralLines) {
    const LevelFile level = parseLevel("\"A, B\"\r\n1,2,\r\n0,0\r\n\r\n 3, 2,5,1\r\n");
    EXPECT_EQ(level.header, "A, B");
    ASSERT_EQ(level.records.size(), 2u);
    EXPECT_EQ(level.records[1].type, 3);
    EXPECT_EQ(level.records[1].x, 2);
    EXPECT_EQ(level.records[1].z, 5);
    EXPECT_EQ(level.records[1].height, 1);
}

TEST(LevelReader, RejectsARecordCutShort) { EXPECT_THROW(parseLevel("Level\n1,2,0\n"), std::runtime_error); }

}  // namespace
}  // namespace zk::test

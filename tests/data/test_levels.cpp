// The levels that ship in the game folder: loaded by the game's own loader,
// labelled, and winnable by playing them with the game's own update.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>


#include "game/block_types.h"
#include "headless_game.h"
#include "level_skills.h"
#include "platform/files/dir.h"
#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/keys/keys.h"
#include "platform/runtime/data_file.h"
#include "solve/solver.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

std::string headerOf(const fs::path& level) {
    DataFile file(level.string(), kMaxLevelFileBytes);
    LevelReader reader([&file](char* buffer, std::size_t size) { return file.read(buffer, size); }, level.string());
    return LevelRecords(reader).header();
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
    for (int i = 0; i < level.blockcount; ++i)
        hasWin = hasWin || (blockrole(level.blocktype[i]) == BlockRole::win && level.blocky[i] >= -60);
    EXPECT_TRUE(hasWin);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, EachLevel, testing::ValuesIn(levelFiles()),
                         [](const auto& info) { return nameOf(info.param); });

// Every level at every frame period (level_skills.h).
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
        for (int frameMs : kFramePeriods) all.push_back({level, frameMs});
    return all;
}

class Winnable : public testing::TestWithParam<Played> {};

TEST_P(Winnable, ByPlayingItWithTheGamesOwnUpdate) {
    const Solution search = solve(GetParam().level, playedAt(GetParam().frameMs));
    ASSERT_EQ(search.verdict, Verdict::won) << "no play from " << search.places << " places reaches the WIN block";
    RecordProperty("keys", search.keys);
    RecordProperty("places", search.places);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, Winnable, testing::ValuesIn(everyLevelAtEveryPeriod()), [](const auto& info) {
    return nameOf(info.param.level) + "_" + std::to_string(info.param.frameMs) + "ms";
});

// No place that play reaches leaves Zeffik where no play wins any more
// without R. At 10 ms a frame the rules sink a jump that comes down at the
// height it started from (docs/levels.md), which makes such places on most
// levels, as no layout can help; the frame times of the screens players have
// are kept free of them.
class HoldsNoTrap : public testing::TestWithParam<Played> {};

TEST_P(HoldsNoTrap, AtAPlayersFrameTime) {
    SolveOptions options = playedAt(GetParam().frameMs);
    options.findTraps = true;
    const Solution search = solve(GetParam().level, options);
    ASSERT_EQ(search.verdict, Verdict::won);
    ASSERT_TRUE(search.exhausted) << "gave up after " << search.places << " places";
    ASSERT_TRUE(search.traps.empty()) << search.traps.size() << " trap places, the first in cell x "
                                      << search.traps.front().gridx << ", z " << search.traps.front().gridz;
}

std::vector<Played> everyLevelAtAPlayersFrameTime() {
    std::vector<Played> all;
    for (const fs::path& level : levelFiles())
        for (int frameMs : {16, 33}) all.push_back({level, frameMs});
    return all;
}

INSTANTIATE_TEST_SUITE_P(GameFolder, HoldsNoTrap, testing::ValuesIn(everyLevelAtAPlayersFrameTime()),
                         [](const auto& info) {
                             return nameOf(info.param.level) + "_" + std::to_string(info.param.frameMs) + "ms";
                         });

// The jump that the first levels teach, straight at a step after walking up
// against it, lands on the step's top on level 4 at every frame time. On its
// old layout the first step was one block deep with a higher block right
// behind it, and the same jump sank Zeffik into it.
struct StraightJump {
    const char* name;
    fs::path level;
    float x, y, z;  // where Zeffik stands, facing the step (+z)
    float top;      // the step's top, where he lands; 0 when he sinks
};

void PrintTo(const StraightJump& j, std::ostream* out) { *out << j.name; }

class StraightJumpAtAStep : public testing::TestWithParam<StraightJump> {};

TEST_P(StraightJumpAtAStep, LandsOnItsTop) {
    for (int frameMs : kFramePeriods) {
        HeadlessGame game(GetParam().level);
        HeadlessGame::Snapshot at = game.save();
        at.player[3] = glm::vec4(GetParam().x, GetParam().y, GetParam().z, 1);
        game.restore(at);
        // Up until the step stops him.
        game.press(vbKeyUp);
        for (int t = 0; t < 3000; t += frameMs) {
            const float z = game.position().z;
            game.frame(frameMs);
            if (game.position().z == z) break;
        }
        game.release(vbKeyUp);
        game.press(vbKeySpace);
        game.frame(frameMs);
        game.release(vbKeySpace);
        for (int t = 0; t < 5000 && game.record().playerstate != walking; t += frameMs) game.frame(frameMs);
        EXPECT_EQ(game.record().playerstate, walking) << frameMs << " ms";
        EXPECT_EQ(game.position().y, GetParam().top) << frameMs << " ms";
        EXPECT_EQ(game.won(), GetParam().top == 900) << frameMs << " ms";
    }
}

const fs::path kLevelFour = fs::path(ZEFFIK_GAME_DIR) / "04-mind-the-gap.txt";

INSTANTIATE_TEST_SUITE_P(LevelFour, StraightJumpAtAStep,
                         testing::Values(StraightJump{"FromTheGroundOntoTheFirstStep", kLevelFour, 750, 0, 300, 300},
                                         StraightJump{"OntoTheSecondStep", kLevelFour, 750, 300, 650, 600},
                                         StraightJump{"OntoTheWinBlock", kLevelFour, 650, 600, 3350, 900},
                                         StraightJump{"OldLayoutSinksIntoTheFirstStep",
                                                      fs::path(ZEFFIK_DATA_FIXTURES) / "level4-old.txt", 750, 0, 300,
                                                      0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Levels, TenToTwelveShipWithTheGame) {
    EXPECT_GE(levelFiles().size(), 10u);
    EXPECT_LE(levelFiles().size(), 12u);
}

TEST(Levels, OneHoldsExactlyFiftyOneBlocks) {
    const auto files = levelFiles();
    const bool full = std::any_of(files.begin(), files.end(),
                                  [](const fs::path& f) { return HeadlessGame(f).record().blockcount == 51; });
    EXPECT_TRUE(full);
}

// "01-first-steps.txt", "02-step-up.txt", ...: the launcher lists them from
// the first to the last, each with a name a player can read.
TEST(Levels, TheLauncherListsThemInTheOrderOfTheirNumbers) {
    std::vector<std::string> listed;
    DirListing listing;
    for (std::string name = listing.Dir(std::string(ZEFFIK_GAME_DIR) + "/*.txt"); !name.empty(); name = listing.Dir())
        listed.push_back(name);
    ASSERT_EQ(listed.size(), levelFiles().size());
    const std::regex named("([0-9]{2})-[a-z]+(-[a-z]+)*\\.txt");
    for (size_t i = 0; i < listed.size(); ++i) {
        std::smatch number;
        ASSERT_TRUE(std::regex_match(listed[i], number, named)) << listed[i];
        EXPECT_EQ(std::stoi(number[1]), int(i + 1)) << listed[i];
    }
}

// What a level asks of a player, shown by the search (level_skills.h).
class LevelAsks : public testing::TestWithParam<Asks> {};

TEST_P(LevelAsks, ForItsSkill) {
    const fs::path level = fs::path(ZEFFIK_GAME_DIR) / GetParam().level;
    switch (GetParam().skill) {
    case Skill::Turning:
    case Skill::EdgeTakeOff:
    case Skill::Climbing: {
        const Solution search = solve(level, forbidding(GetParam()));
        EXPECT_EQ(search.verdict, Verdict::cannotwin) << search.keys << " after " << search.places << " places";
        // The search that may do it wins.
        EXPECT_EQ(solve(level, allowing(GetParam())).verdict, Verdict::won);
        break;
    }
    case Skill::AvoidingRed: {
        const Solution search = solve(level, playedAt(GetParam().frameMs));
        EXPECT_EQ(search.verdict, Verdict::won);
        EXPECT_GT(search.losses, 0);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(GameFolder, LevelAsks, testing::ValuesIn(whatTheLevelsAsk()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace zk::test

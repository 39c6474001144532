// The game's solver (solve/solver.h) on small levels whose answer is plain:
// records of type, grid x, grid z and height level. Its verdict, its winning
// play (which a new game played with the same keys wins) and its traps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless_game.h"
#include "level_skills.h"
#include "platform/window/toolkit.h"
#include "solve/solver.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

std::vector<LevelRecord> recordsOf(const std::string& text) {
    std::vector<LevelRecord> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        LevelRecord r;
        char comma;
        std::istringstream fields(line);
        fields >> r.type >> comma >> r.x >> comma >> r.z >> comma >> r.y;
        records.push_back(r);
    }
    return records;
}

// A level file of records, for as long as the test runs.
class LevelFile {
public:
    explicit LevelFile(const std::string& records)
        : path_(fs::temp_directory_path() / ("zeffik-level-" + std::to_string(getpid()) + ".txt")) {
        std::ofstream(path_) << "A small level\n" << records;
    }
    ~LevelFile() { fs::remove(path_); }
    LevelFile(const LevelFile&) = delete;
    LevelFile& operator=(const LevelFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct SmallLevel {
    const char* name;
    const char* records;
    Verdict verdict;
    int places = 20000;  // the solver's limit
};

void PrintTo(const SmallLevel& l, std::ostream* out) { *out << l.name; }

class SolverOn : public testing::TestWithParam<SmallLevel> {};

TEST_P(SolverOn, GivesTheVerdict) {
    const LevelFile file(GetParam().records);
    SolveOptions options = playedAt(16);
    options.places = GetParam().places;
    const Solution s = solve(file.path(), options);
    EXPECT_EQ(s.verdict, GetParam().verdict) << s.keys << " (played from " << s.places << " places)";
    // Cannot be won only where every place was played from.
    if (s.verdict != Verdict::won) {
        EXPECT_EQ(s.exhausted, GetParam().verdict == Verdict::cannotwin);
    }
    if (s.verdict == Verdict::won) {
        EXPECT_EQ(s.moves, int(s.landings.size()));
        EXPECT_GE(s.moves, 1);
    }
}

TEST_P(SolverOn, GivesTheSameVerdictForTheRecordsAsForTheFile) {
    SolveOptions options = playedAt(16);
    options.places = GetParam().places;
    EXPECT_EQ(solve(recordsOf(GetParam().records), options).verdict, GetParam().verdict);
}

const SmallLevel kSmallLevels[] = {
    {"WinBlockOnTheGround", "4,0,3,0\n", Verdict::won},
    {"WinBlockTwoLevelsUp", "4,0,3,1\n", Verdict::cannotwin},
    {"OneStepThenTheWinBlock", "1,0,3,0\n4,0,4,1\n", Verdict::won},
    {"OnlyStepIsRadioactive", "2,0,3,0\n4,0,4,1\n", Verdict::cannotwin},
    {"HopAcrossAGapAtTheSameHeight", "1,0,3,0\n1,0,4,1\n4,0,7,1\n", Verdict::won},
    {"WinBlockBuriedBelowTheGround", "4,0,3,-1\n", Verdict::cannotwin},
    {"TooFewPlacesToDecide", "1,0,3,0\n1,0,4,1\n4,0,7,1\n", Verdict::undecided, 2},
};

INSTANTIATE_TEST_SUITE_P(SmallLevels, SolverOn, testing::ValuesIn(kSmallLevels),
                         [](const auto& info) { return std::string(info.param.name); });

// Threads that play side by side reach the same verdict as one.
TEST(Solver, GivesTheSameVerdictOnThreeThreads) {
    for (const SmallLevel& level : kSmallLevels) {
        if (level.verdict == Verdict::undecided) continue;  // a limit of places is met in any order
        const LevelFile file(level.records);
        SolveOptions options = playedAt(16);
        options.threads = 3;
        EXPECT_EQ(solve(file.path(), options).verdict, level.verdict) << level.name;
    }
}

// The winning play, played by a new game from the level's start frame by
// frame, wins: what the shown way plays is what the solver found.
TEST(Solver, WinningPlayWinsWhenPlayedFromTheStart) {
    for (int frameMs : kFramePeriods) {
        const fs::path level = fs::path(ZEFFIK_GAME_DIR) / "03-staircase.txt";
        const Solution s = solve(level, playedAt(frameMs));
        ASSERT_EQ(s.verdict, Verdict::won);
        HeadlessGame game(level);
        for (const HeldKey& held : s.play) {
            if (held.key) game.press(held.key);
            for (int i = 0; i < held.frames; ++i) game.frame(frameMs);
            if (held.key) game.release(held.key);
        }
        EXPECT_TRUE(game.won()) << s.keys << " at " << frameMs << " ms";
        EXPECT_FALSE(game.lost());
        ASSERT_FALSE(s.landings.empty());
        EXPECT_NEAR(s.landings.back().at.x, game.position().x, 0.01);
        EXPECT_NEAR(s.landings.back().at.z, game.position().z, 0.01);
    }
}

// Level 4's old layout: its first step, one block deep with a higher block
// right behind it, sinks Zeffik into the stacks of blocks of the path, where
// no jump reaches a top any more.
TEST(Solver, FindsTheTrapsWhereZeffikSinksForGood) {
    SolveOptions options = playedAt(16);
    options.findTraps = true;
    const Solution s = solve(fs::path(ZEFFIK_DATA_FIXTURES) / "level4-old.txt", options);
    ASSERT_EQ(s.verdict, Verdict::won);
    ASSERT_FALSE(s.traps.empty());
    for (const StandingPlace& trap : s.traps) {
        EXPECT_EQ(trap.at.y, 0) << "a trap on the ground, inside a stack of blocks";
        const bool sunk = std::any_of(s.sunk.begin(), s.sunk.end(), [&](const StandingPlace& p) {
            return p.at.x == trap.at.x && p.at.y == trap.at.y && p.at.z == trap.at.z;
        });
        EXPECT_TRUE(sunk) << trap.gridx << ", " << trap.gridz;
    }
}

TEST(Solver, EndsUndecidedWhenCancelled) {
    const std::atomic<bool> cancel = true;
    SolveOptions options = playedAt(16);
    options.cancel = &cancel;
    const Solution s = solve(fs::path(ZEFFIK_GAME_DIR) / "10-grand-tour.txt", options);
    EXPECT_EQ(s.verdict, Verdict::undecided);
}

TEST(Solver, NamesTheKindsOfPlayItTried) {
    const HeadlessToolkit english;
    EXPECT_EQ(nowinwords({}, english),
              "no play of the kinds tried wins (turning to eight headings, walking, "
              "stopping, jumping, from the very edge too)");
    EXPECT_EQ(kindsofplay({false, false, 2}, english),
              "heading straight on, walking, stopping, jumping at most 2 times, but not from the last stretch before "
              "an edge");
    EXPECT_EQ(kindsofplay({true, true, 0}, english), "turning to eight headings, walking, stopping");
}

}  // namespace
}  // namespace zk::test

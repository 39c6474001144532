// Two games in one process, each in a GameContext of its own: each records
// its own run, marks its own passes, keeps its own best times and has its
// own running main loop.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game_fixture.h"
#include "platform/scene/frame.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// A game and the level it plays.
struct Played {
    const char* level;
    const char* text;
    int passes;  // passes of its main loop it runs
};

const Played kGames[] = {
    {"first.txt", "First\n1,0,0,0\n", 3},
    {"second.txt", "Second\n1,0,0,0\n4,1,0,0\n", 5},
};

class TwoGames : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("zeffik-contexts-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        files.folders.playerData = (folder / "data").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    // The level file of game, written into the test's folder.
    std::string levelfile(const Played& game) {
        const fs::path path = folder / game.level;
        std::ofstream(path) << game.text;
        return path.string();
    }

    // The player's files, which both games keep theirs in.
    GameFiles files;
    fs::path folder;
};

TEST_F(TwoGames, EachKeepsItsOwnRunPassesBestTimesAndLoop) {
    Window launchers[2];
    GameContext first(launchers[0], files);
    GameContext second(launchers[1], files);
    GameContext* const games[] = {&first, &second};
    for (int n = 0; n < 2; ++n) {
        games[n]->game.storeconstants();
        games[n]->game.buildframes();
        games[n]->recorder.startrun(games[n]->game, levelfile(kGames[n]));
    }
    // The second's run began while the first's was being recorded.
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(kGames[n].level);
        GameContext& game = *games[n];
        const MainLoop loop(game);
        EXPECT_EQ(game.loop, &loop);
        EXPECT_EQ(games[1 - n]->loop, nullptr) << "the other game runs no loop";
        for (int pass = 0; pass < kGames[n].passes; ++pass) game.hooks.passbegins(game.game);
    }
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(kGames[n].level);
        const RunFile* run = games[n]->recorder.recordingrun();
        ASSERT_NE(run, nullptr) << "the other game's start ended this one's run";
        EXPECT_EQ(run->level, kGames[n].level);
        int passes = 0;
        for (const RunEvent& e : run->events) passes += e.kind == RunEvent::Pass;
        EXPECT_EQ(passes, kGames[n].passes);
        EXPECT_EQ(games[n]->recorder.runsbegun(), 1u);
    }
    // Each run is kept whole, in a file of its own while it is played: the
    // first ended last is the newest.
    second.recorder.endrun("escape");
    first.recorder.endrun("escape");
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(kGames[n].level);
        const fs::path kept = folder / "data" / "runs" / ("last-" + std::to_string(1 + n) + ".zrun");
        std::ifstream file(kept);
        std::stringstream text;
        text << file.rdbuf();
        const RunFile run = readrunfile(text.str());
        EXPECT_EQ(run.level, kGames[n].level);
        int passes = 0;
        for (const RunEvent& e : run.events) passes += e.kind == RunEvent::Pass;
        EXPECT_EQ(passes, kGames[n].passes);
    }

    // A time one game keeps is read by the other only once it reads the
    // store afresh.
    const std::string hash(64, 'f');
    EXPECT_EQ(second.besttimes.besttime("a.txt", hash), std::nullopt);
    EXPECT_TRUE(first.besttimes.offertime("a.txt", hash, 4000));
    EXPECT_EQ(first.besttimes.besttime("a.txt", hash), 4000u);
    EXPECT_EQ(second.besttimes.besttime("a.txt", hash), std::nullopt);
    second.besttimes.forget();
    EXPECT_EQ(second.besttimes.besttime("a.txt", hash), 4000u);
}

// A game that plays a run back lets the replay go before its window: the
// replay gives the window's clock and toolkit back to the player as it goes,
// so a window gone first would be written to after its end (the sanitized
// build catches it).
TEST_F(TwoGames, AGameReplayingARunEndsWithItsWindowStillThere) {
    Window launcher;
    RunFile run;
    run.level = "first.txt";
    run.levelhash = std::string(64, 'a');
    run.events = {{RunEvent::Pass}, {RunEvent::RulesTick, 10}};
    run.ending = "escape";
    auto game = std::make_unique<GameContext>(launcher, files);
    game->replay(run);
    ASSERT_NE(game->replaying, nullptr);
    game.reset();
}

}  // namespace
}  // namespace zk::test

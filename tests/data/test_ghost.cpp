// G in play: the ghost of the best run on the level, played by a second
// Zeffik of his own beside the player's game, drawn only.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/keys/keys.h"
#include "platform/runtime/game_files.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "played_level.h"
#include "solve/solver.h"
#include "world/make/ghost.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// Level 1 over the player's data folder data, with the ghost drawn on top or
// without it.
PlayedLevel<Ghost> ghostlevel(bool ghost, const fs::path& data) {
    if (!ghost) return PlayedLevel<Ghost>(data);
    return PlayedLevel<Ghost>(data, [](GameContext& context, GameFiles& files) {
        return std::make_unique<Ghost>(context.game, files, context.recorder);
    });
}

// A player's data folder where level 1 was won once: its best run kept.
class GhostTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder_);
        PlayedLevel<Ghost> won = ghostlevel(false, data());
        won.playtowin();
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path data() const { return folder_ / "data"; }

    fs::path folder_ = fs::temp_directory_path() / ("zeffik-ghost-" + std::to_string(::getpid()));
};

// The same keys played with the ghost shown and without it: the same run
// recorded, byte for byte, and the same record after every update.
TEST_F(GhostTest, LeavesTheRecordingAndTheRulesAsTheyAre) {
    const auto play = [this](bool ghost) {
        PlayedLevel<Ghost> level = ghostlevel(ghost, data());
        level.pass();
        level.pass({down(vbKeyG), up(vbKeyG)});
        level.pass();  // which reads G
        if (ghost) {
            EXPECT_TRUE(level.ontop()->shown());
            EXPECT_NE(level.ontop()->ghost(), nullptr) << "the best run is found";
        }
        level.pass({down(vbKeyUp)});
        for (int i = 0; i < 40; ++i) level.pass();
        level.pass({up(vbKeyUp), down(vbKeyRight)});
        for (int i = 0; i < 10; ++i) level.pass();
        level.pass({up(vbKeyRight), down(vbKeySpace), down(vbKeyG), up(vbKeyG)});
        level.pass({up(vbKeySpace), down(vbKeyG), up(vbKeyG)});
        for (int i = 0; i < 80; ++i) level.pass();
        if (ghost) {
            EXPECT_GT(level.game().scene->overlay().copies.size(), 0u) << "the ghost is drawn";
        }
        return std::make_pair(level.recording(), level.lines);
    };
    const auto shown = play(true);
    const auto not_shown = play(false);
    ASSERT_FALSE(shown.first.empty());
    EXPECT_EQ(shown.first, not_shown.first);
    EXPECT_EQ(shown.second, not_shown.second);
}

// The ghost, in step with the frames, wins where the best run did while the
// player stands still; he is drawn see-through at his own place with the
// player's model, G again hides him, and R starts him again.
TEST_F(GhostTest, ReachesTheWinOfTheBestRun) {
    PlayedLevel<Ghost> level = ghostlevel(true, data());
    level.pass({down(vbKeyG), up(vbKeyG)});
    level.pass();
    ASSERT_NE(level.ontop()->ghost(), nullptr);
    const D3DVECTOR start = level.game().player->GetPosition(level.game().world.get());
    for (int i = 0; i < 3000 && !level.ontop()->arrived(); ++i) level.pass();
    EXPECT_TRUE(level.ontop()->arrived());
    const D3DVECTOR stands = level.game().player->GetPosition(level.game().world.get());
    EXPECT_FLOAT_EQ(stands.x, start.x) << "the player's own Zeffik stays where he is";

    const auto& copies = level.game().scene->overlay().copies;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].frame, level.game().player.get());
    EXPECT_LT(copies[0].opacity, 1.0f);
    const D3DVECTOR there = level.ontop()->ghost()->position();
    EXPECT_FLOAT_EQ(copies[0].toWorld[3].x, there.x);
    EXPECT_NE(there.x, start.x);

    level.pass({down(vbKeyG), up(vbKeyG)});
    level.pass();
    EXPECT_FALSE(level.ontop()->shown());
    EXPECT_TRUE(level.game().scene->overlay().copies.empty());

    level.pass({down(vbKeyR), up(vbKeyR)});
    level.pass();
    EXPECT_FALSE(level.ontop()->arrived());
}

// Without a best run of the level, G shows no ghost.
TEST(Ghost, NoneWithoutABestRun) {
    const fs::path folder = fs::temp_directory_path() / ("zeffik-noghost-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        PlayedLevel<Ghost> level = ghostlevel(true, folder / "data");
        level.pass({down(vbKeyG), up(vbKeyG)});
        level.pass();
        EXPECT_TRUE(level.ontop()->shown());
        EXPECT_EQ(level.ontop()->ghost(), nullptr);
        EXPECT_TRUE(level.game().scene->overlay().copies.empty());
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zk::test

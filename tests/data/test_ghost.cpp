// G in play: the ghost of the best run on the level, played by a second
// Zeffik of his own beside the player's game, drawn only.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "headless_game.h"
#include "platform/keys/keys.h"
#include "platform/runtime/game_files.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "solve/solver.h"
#include "world/make/ghost.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

WindowInput down(int16_t key) { return {WindowInput::KeyDown, key}; }
WindowInput up(int16_t key) { return {WindowInput::KeyUp, key}; }

// A game of level 1 in a context of its own over the player's data folder
// data, headless, on a clock that moves only by the passes it runs; with the
// ghost among what is drawn on top, or without it.
class PlayedLevel {
public:
    PlayedLevel(bool ghost, const fs::path& data) {
        files_.folders.program = ZEFFIK_GAME_DIR;
        files_.folders.playerData = data.string();
        launcher_.Tag = levelFiles().front().string();
        context_ = std::make_unique<GameContext>(launcher_, files_);
        if (ghost) {
            auto drawn = std::make_unique<Ghost>(context_->game, files_, context_->recorder);
            ghost_ = drawn.get();
            context_->ontop.push_back(std::move(drawn));
        }
        game().clock.setSource([this] { return ticks_; });
        game().Form_Load();
        loop_ = std::make_unique<MainLoop>(*context_);
        loop_->makerendertarget();
    }
    ~PlayedLevel() {
        loop_.reset();
        context_.reset();
    }

    frmZeffik& game() { return context_->game; }
    Ghost* ghost() { return ghost_; }

    void pass(const std::vector<WindowInput>& events = {}) {
        ticks_ += 16;
        loop_->runpass();
        lines.push_back(updateline(lines.size() + 1, game()));
        for (const WindowInput& e : events) {
            if (e.kind == WindowInput::KeyDown) game().toolkit().presses().count(e.code);
            deliverinput(game(), e);
        }
    }
    // The solver's winning keys of the level, held frame by frame.
    void playtowin() {
        SolveOptions options;
        options.gameFolder = ZEFFIK_GAME_DIR;
        const Solution way = solve(levelFiles().front().string(), options);
        ASSERT_EQ(way.verdict, Verdict::won);
        std::vector<WindowInput> pending;
        for (const HeldKey& held : way.play) {
            if (held.frames <= 0) continue;
            if (held.key) pending.push_back(down(held.key));
            pass(pending);
            pending.clear();
            for (int i = 1; i < held.frames; ++i) pass();
            if (held.key) pending.push_back(up(held.key));
        }
        pass(pending);
        for (int i = 0; i < 10; ++i) pass();
    }
    std::string recording() const {
        const RunFile* run = context_->recorder.recordingrun();
        return run ? writerunfile(*run) : std::string();
    }

    std::vector<std::string> lines;

private:
    HeadlessToolkit toolkit_;
    Window launcher_{toolkit_};
    GameFiles files_;
    std::unique_ptr<GameContext> context_;
    Ghost* ghost_ = nullptr;
    std::unique_ptr<MainLoop> loop_;
    uint32_t ticks_ = 1000;
};

// A player's data folder where level 1 was won once: its best run kept.
class GhostTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder_);
        PlayedLevel won(false, data());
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
        PlayedLevel level(ghost, data());
        level.pass();
        level.pass({down(vbKeyG), up(vbKeyG)});
        level.pass();  // which reads G
        if (ghost) {
            EXPECT_TRUE(level.ghost()->shown());
            EXPECT_NE(level.ghost()->ghost(), nullptr) << "the best run is found";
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
    PlayedLevel level(true, data());
    level.pass({down(vbKeyG), up(vbKeyG)});
    level.pass();
    ASSERT_NE(level.ghost()->ghost(), nullptr);
    const D3DVECTOR start = level.game().player->GetPosition(level.game().world.get());
    for (int i = 0; i < 3000 && !level.ghost()->arrived(); ++i) level.pass();
    EXPECT_TRUE(level.ghost()->arrived());
    const D3DVECTOR stands = level.game().player->GetPosition(level.game().world.get());
    EXPECT_FLOAT_EQ(stands.x, start.x) << "the player's own Zeffik stays where he is";

    const auto& copies = level.game().scene->overlay().copies;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].frame, level.game().player.get());
    EXPECT_LT(copies[0].opacity, 1.0f);
    const D3DVECTOR there = level.ghost()->ghost()->position();
    EXPECT_FLOAT_EQ(copies[0].toWorld[3].x, there.x);
    EXPECT_NE(there.x, start.x);

    level.pass({down(vbKeyG), up(vbKeyG)});
    level.pass();
    EXPECT_FALSE(level.ghost()->shown());
    EXPECT_TRUE(level.game().scene->overlay().copies.empty());

    level.pass({down(vbKeyR), up(vbKeyR)});
    level.pass();
    EXPECT_FALSE(level.ghost()->arrived());
}

// Without a best run of the level, G shows no ghost.
TEST(Ghost, NoneWithoutABestRun) {
    const fs::path folder = fs::temp_directory_path() / ("zeffik-noghost-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        PlayedLevel level(true, folder / "data");
        level.pass({down(vbKeyG), up(vbKeyG)});
        level.pass();
        EXPECT_TRUE(level.ghost()->shown());
        EXPECT_EQ(level.ghost()->ghost(), nullptr);
        EXPECT_TRUE(level.game().scene->overlay().copies.empty());
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zk::test

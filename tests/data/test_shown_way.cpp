// V in play: the way to win, played by a second Zeffik of his own beside the
// player's game, drawn only.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "headless_game.h"
#include "platform/keys/keys.h"
#include "platform/runtime/game_files.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "world/make/shown_way.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// A game of level 1 in a context of its own, headless, on a clock that moves
// only by the passes it runs; with the shown way among what is drawn on top,
// or without it.
class PlayedLevel {
public:
    explicit PlayedLevel(bool shownway, const std::string& name)
        : folder_(fs::temp_directory_path() / ("zeffik-way-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(folder_);
        files_.folders.program = ZEFFIK_GAME_DIR;
        files_.folders.playerData = (folder_ / "data").string();
        launcher_.Tag = levelFiles().front().string();
        context_ = std::make_unique<GameContext>(launcher_, files_);
        if (shownway) {
            auto way = std::make_unique<ShownWay>(context_->game, files_.folders.program);
            way_ = way.get();
            context_->ontop.push_back(std::move(way));
        }
        game().clock.setSource([this] { return ticks_; });
        game().Form_Load();
        loop_ = std::make_unique<MainLoop>(*context_);
        loop_->makerendertarget();
    }
    ~PlayedLevel() {
        loop_.reset();
        context_.reset();
        fs::remove_all(folder_);
    }

    frmZeffik& game() { return context_->game; }
    ShownWay* way() { return way_; }

    // A pass 16 ms after the one before, then the window's events of its
    // message step, each key press counted as the toolkit's window counts it.
    void pass(const std::vector<WindowInput>& events = {}) {
        ticks_ += 16;
        loop_->runpass();
        lines.push_back(updateline(lines.size() + 1, game()));
        for (const WindowInput& e : events) {
            if (e.kind == WindowInput::KeyDown) game().toolkit().presses().count(e.code);
            deliverinput(game(), e);
        }
    }
    // Waits, running no pass, until the way's search is done (the next pass
    // takes its outcome).
    bool waitfortheway() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!way_->searched() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return way_->searched();
    }
    std::string recording() const {
        const RunFile* run = context_->recorder.recordingrun();
        return run ? writerunfile(*run) : std::string();
    }

    std::vector<std::string> lines;

private:
    fs::path folder_;
    HeadlessToolkit toolkit_;
    Window launcher_{toolkit_};
    GameFiles files_;
    std::unique_ptr<GameContext> context_;
    ShownWay* way_ = nullptr;
    std::unique_ptr<MainLoop> loop_;
    uint32_t ticks_ = 1000;
};

WindowInput down(int16_t key) { return {WindowInput::KeyDown, key}; }
WindowInput up(int16_t key) { return {WindowInput::KeyUp, key}; }

// The same keys played with the way shown and without it: the same run
// recorded, byte for byte, and the same record after every update.
TEST(ShownWay, LeavesTheRecordingAndTheRulesAsTheyAre) {
    const auto play = [](bool shownway) {
        PlayedLevel level(shownway, shownway ? "shown" : "not");
        level.pass();
        level.pass({down(vbKeyV), up(vbKeyV)});
        level.pass();  // which reads V
        if (shownway) {
            EXPECT_TRUE(level.waitfortheway());
            EXPECT_TRUE(level.way()->shown());
        }
        level.pass({down(vbKeyUp)});
        for (int i = 0; i < 40; ++i) level.pass();
        level.pass({up(vbKeyUp), down(vbKeyRight)});
        for (int i = 0; i < 10; ++i) level.pass();
        level.pass({up(vbKeyRight), down(vbKeySpace), down(vbKeyV), up(vbKeyV)});
        level.pass({up(vbKeySpace), down(vbKeyV), up(vbKeyV)});
        for (int i = 0; i < 80; ++i) level.pass();
        if (shownway) {
            EXPECT_GT(level.game().scene->overlay().copies.size(), 0u) << "the second Zeffik is drawn";
        }
        return std::make_pair(level.recording(), level.lines);
    };
    const auto shown = play(true);
    const auto not_shown = play(false);
    ASSERT_FALSE(shown.first.empty());
    EXPECT_EQ(shown.first, not_shown.first);
    EXPECT_EQ(shown.second, not_shown.second);
}

// On level 1 the second Zeffik, in step with the frames, reaches the win
// block while the player stands still; he is drawn see-through at his own
// place with the player's model, and V again hides him.
TEST(ShownWay, ReachesTheWinBlockOnLevelOne) {
    PlayedLevel level(true, "win");
    level.pass({down(vbKeyV), up(vbKeyV)});
    level.pass();
    ASSERT_TRUE(level.waitfortheway());
    level.pass();
    ASSERT_NE(level.way()->second(), nullptr);
    const D3DVECTOR start = level.game().player->GetPosition(level.game().world.get());
    for (int i = 0; i < 3000 && !level.way()->arrived(); ++i) level.pass();
    EXPECT_TRUE(level.way()->arrived());
    const D3DVECTOR stands = level.game().player->GetPosition(level.game().world.get());
    EXPECT_FLOAT_EQ(stands.x, start.x) << "the player's own Zeffik stays where he is";
    EXPECT_FLOAT_EQ(stands.z, start.z);

    const auto& copies = level.game().scene->overlay().copies;
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].frame, level.game().player.get());
    EXPECT_LT(copies[0].opacity, 1.0f);
    const D3DVECTOR there = level.way()->second()->position();
    EXPECT_FLOAT_EQ(copies[0].toWorld[3].x, there.x);
    EXPECT_FLOAT_EQ(copies[0].toWorld[3].z, there.z);
    EXPECT_NE(there.x, start.x);

    level.pass({down(vbKeyV), up(vbKeyV)});
    level.pass();
    EXPECT_FALSE(level.way()->shown());
    EXPECT_TRUE(level.game().scene->overlay().copies.empty());

    // R starts him again from the level's start too.
    level.pass({down(vbKeyR), up(vbKeyR)});
    level.pass();
    EXPECT_FALSE(level.way()->arrived());
}

}  // namespace
}  // namespace zk::test

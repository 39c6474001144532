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

#include "platform/keys/keys.h"
#include "platform/runtime/game_files.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "played_level.h"
#include "world/make/shown_way.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// A folder of the player's of its own, gone before and after.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("zeffik-way-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    fs::path path;
};

// Level 1 with the shown way drawn on top or without it, over a folder of
// its own.
class WayLevel : private ScratchFolder, public PlayedLevel<ShownWay> {
public:
    WayLevel(bool shownway, const std::string& name)
        : ScratchFolder(name), PlayedLevel<ShownWay>(path / "data", shownway ? MakeOnTop(makeway) : MakeOnTop()) {}

    ShownWay* way() { return ontop(); }
    // Waits, running no pass, until the way's search is done (the next pass
    // takes its outcome).
    bool waitfortheway() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!way()->searched() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return way()->searched();
    }

private:
    static std::unique_ptr<ShownWay> makeway(GameContext& context, GameFiles& files) {
        return std::make_unique<ShownWay>(context.game, files.folders.program);
    }
};

// The same keys played with the way shown and without it: the same run
// recorded, byte for byte, and the same record after every update.
TEST(ShownWay, LeavesTheRecordingAndTheRulesAsTheyAre) {
    const auto play = [](bool shownway) {
        WayLevel level(shownway, shownway ? "shown" : "not");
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
    WayLevel level(true, "win");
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

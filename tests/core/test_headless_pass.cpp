// The game's own pass without a display: a window of no toolkit gets a
// render target that draws nothing, and the loop plays as on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"

namespace zk::test {
namespace {

class HeadlessPass : public ::testing::Test {
protected:
    RecordingToolkit toolkit;
    GameFiles files;
};

TEST_F(HeadlessPass, DrawsNothingAndPlaysTheRules) {
    Window launcher(toolkit);
    GameContext context(launcher, files);
    frmZeffik& game = context.game;
    uint32_t ticks = 1000;
    game.clock.setSource([&ticks] { return ticks; });
    game.storeconstants();
    game.buildframes();
    storeblock(game, {4, 0, 0, 0});
    // Dropping onto the win block.
    game.player->SetPosition(game.world.get(), 0, 400, 0);
    game.playerstate = airborne;
    game.vspeed = 1;
    game.lasttick = int32_t(ticks);

    MainLoop loop(context);
    loop.makerendertarget();
    ASSERT_NE(game.device, nullptr);
    EXPECT_TRUE(game.device->image().isNull()) << "nothing is kept of what is not drawn";
    bool won = false;
    for (int pass = 0; pass < 100 && !won; ++pass) {
        ticks += 16;
        loop.runpass();
        won = loop.events().won();
    }
    EXPECT_TRUE(won);
    EXPECT_EQ(game.playerstate, landing);
    EXPECT_EQ(toolkit.events, (std::vector<std::string>{"beep", kWin}));
}

}  // namespace
}  // namespace zk::test

// The game's own pass without a display: a window of no toolkit gets a
// render target that draws nothing, and the loop plays as on screen.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"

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

// The game window's own resize handler runs its loop until the program is
// asked to end, and then returns: at the message step where the end came, no
// frame after it. Each way the game ends says so with its status.
struct Ending {
    const char* name;
    std::function<void(frmZeffik&)> inmessagestep;
    int status;
    std::vector<std::string> shown;
};

void PrintTo(const Ending& e, std::ostream* out) { *out << e.name; }

class HeadlessEnd : public ::testing::TestWithParam<Ending> {};

// The messages of the window: at step 3, what the case does, through the
// toolkit's handler as a window's event is delivered.
class SteppedToolkit : public RecordingToolkit {
public:
    void doEvents() override {
        if (++steps == 3) runHandler(*this, [this] { inmessagestep(); });
    }
    std::function<void()> inmessagestep;
    int steps = 0;
};

TEST_P(HeadlessEnd, TheLoopReturnsWithTheStatus) {
    const Ending& ending = GetParam();
    SteppedToolkit toolkit;
    GameFiles files;
    Window launcher(toolkit);
    GameContext context(launcher, files);
    frmZeffik& game = context.game;
    uint32_t ticks = 1000;
    game.clock.setSource([&ticks] { return ticks += 16; });
    game.storeconstants();
    game.buildframes();
    toolkit.inmessagestep = [&] { ending.inmessagestep(game); };
    int updates = 0;
    context.hooks.updatedone = [&](const frmZeffik&, uint64_t) { ++updates; };

    game.Form_Resize();
    EXPECT_EQ(toolkit.quitstatus(), ending.status);
    EXPECT_EQ(toolkit.steps, 3) << "message steps after the end";
    EXPECT_EQ(updates, 2) << "updates after the end";
    EXPECT_EQ(context.loop, nullptr);
    EXPECT_EQ(toolkit.events, ending.shown);
    // Once ending, the toolkit runs no handler and shows no box.
    bool ran = false;
    runHandler(toolkit, [&] { ran = true; });
    EXPECT_FALSE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeadlessEnd,
    ::testing::Values(Ending{"escape", [](frmZeffik& game) { game.Form_KeyDown(vbKeyEscape, 0); }, 0, {}},
                      // A key released outside the table is an error nothing handles.
                      Ending{"error",
                             [](frmZeffik& game) { game.Form_KeyUp(1001, 0); },
                             1,
                             {"msg Subscript out of range: index 1001 outside 0..1000"}},
                      Ending{"closed", [](frmZeffik& game) { game.End(0); }, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A replayed run's Escape ends the game where it came, as the player's did:
// nothing recorded after it reaches the handlers, and the loop returns.
TEST(HeadlessReplay, ARecordedEscapeEndsTheGameWhereItCame) {
    RecordingToolkit toolkit;
    GameFiles files;
    Window launcher(toolkit);
    GameContext context(launcher, files);
    frmZeffik& game = context.game;
    game.storeconstants();
    game.buildframes();
    RunFile run;
    run.level = "level.txt";
    run.levelhash = std::string(64, 'a');
    // Each update reads the clock twice.
    const auto update = [](uint32_t tick) {
        return std::vector<RunEvent>{{RunEvent::Pass}, {RunEvent::RulesTick, tick}, {RunEvent::RulesTick, tick}};
    };
    const auto key = [](int16_t code) { return RunEvent{RunEvent::KeyDown, 0, code}; };
    for (const auto& events :
         {update(1000), {key(vbKeyUp)}, update(1016), {key(vbKeyEscape), key(vbKeyRight)}, update(1032)})
        run.events.insert(run.events.end(), events.begin(), events.end());
    run.ending = "escape";
    context.replay(run);
    int updates = 0;
    context.hooks.updatedone = [&](const frmZeffik&, uint64_t) { ++updates; };

    game.Form_Resize();
    EXPECT_EQ(toolkit.quitstatus(), 0);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(game.keystate[vbKeyUp], kTrue);
    EXPECT_EQ(game.keystate[vbKeyRight], kFalse) << "a key after Escape reached the game";
    EXPECT_EQ(game.scene, nullptr);
}

}  // namespace
}  // namespace zk::test

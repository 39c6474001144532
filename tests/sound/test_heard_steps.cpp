// What the game's sound hears: the step of each pass of the game's own loop,
// once, and nothing of the landing ring's look-ahead, which steps a copy of
// Zeffik ahead; and the beep it stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/scene/frame.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"

namespace zk::test {
namespace {

struct HeardCase {
    const char* what;
    bool sounded;  // what the sound says of the outcome's beep
    std::vector<std::string> shown;
};

void PrintTo(const HeardCase& c, std::ostream* out) { *out << c.what; }

class HeardSteps : public ::testing::TestWithParam<HeardCase> {};

TEST_P(HeardSteps, AreThePassesOwnOnceEachAndNoneOfTheLookAhead) {
    RecordingToolkit toolkit;
    GameFiles files;
    Window launcher(toolkit);
    GameContext context(launcher, files);
    frmZeffik& game = context.game;
    uint32_t ticks = 1000;
    game.clock.setSource([&ticks] { return ticks; });
    game.storeconstants();
    game.buildframes();
    storeblock(game, {4, 0, 0, 0});
    // Dropping onto the win block from high up, the landing ring on: its
    // look-ahead lands there many passes before Zeffik does.
    game.player->SetPosition(game.world.get(), 0, 1500, 0);
    game.playerstate = airborne;
    game.vspeed = 1;
    game.lasttick = int32_t(ticks);
    SceneOverlay& overlay = game.scene->overlay();
    overlay.marker = overlay.aim = true;

    std::vector<bool> heardwins;
    context.hooks.heard = [&](const StepEvents& e) {
        heardwins.push_back(e.won());
        return GetParam().sounded;
    };
    MainLoop loop(context);
    loop.makerendertarget();
    std::vector<bool> passwins;
    bool ringshown = false;
    for (int pass = 0; pass < 200 && (passwins.empty() || !passwins.back()); ++pass) {
        ticks += 16;
        loop.runpass();
        passwins.push_back(loop.events().won());
        ringshown = ringshown || overlay.markerStrength > 0;
    }
    ASSERT_TRUE(passwins.back()) << "Zeffik reaches the win block";
    EXPECT_GT(passwins.size(), 20u) << "a long drop";
    ASSERT_TRUE(ringshown) << "the look-ahead ran";
    EXPECT_EQ(heardwins, passwins);
    EXPECT_EQ(toolkit.events, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Outcome, HeardSteps,
                         ::testing::Values(HeardCase{"sounded", true, {kWin}},
                                           HeardCase{"not_sounded", false, {"beep", kWin}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zk::test

// A pause (P, or F1's panel shown) stops the rules' clock: the updates after
// it are the updates of the same play without it, the run's time leaves it
// out, and its recording plays back to the same updates and the same time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/update_line.h"
#include "world/words/run_timer.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// One pass: the clock moves on by ms, the pass runs, then its message step
// brings inputs.
struct Step {
    int32_t ms;
    std::vector<WindowInput> inputs;
};

// Right from the high block, then a jump that lands on the win block, with
// passes of 40 ms after.
std::vector<Step> playToTheWin() {
    std::vector<Step> steps{{0, {}},
                            {100, {{WindowInput::KeyDown, vbKeyRight}}},
                            {785, {{WindowInput::KeyUp, vbKeyRight}, {WindowInput::KeyDown, vbKeySpace}}},
                            {40, {{WindowInput::KeyUp, vbKeySpace}}}};
    for (int t = 0; t < 2400; t += 40) steps.push_back({40, {}});
    return steps;
}

// What pauses: a key, and how many passes its press takes to pause and to
// play on (F1's panel turns over in the words of the pass after the press).
struct PauseCase {
    const char* name;
    int16_t key;
    int lag;
};

class GamePauseTest : public ::testing::TestWithParam<PauseCase> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = fs::temp_directory_path() / ("zeffik-pause-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        files.folders.playerData = (folder_ / "data").string();
        level_ = (folder_ / "win.txt").string();
        std::ofstream(level_) << "Win\n1,0,0,1\n1,1,0,0\n1,2,0,0\n4,3,0,0\n";
        launcher.Tag = level_;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A game on the level's blocks, its update lines kept in lines.
    std::unique_ptr<GameContext> newgame(std::vector<std::string>& lines) {
        auto context = std::make_unique<GameContext>(launcher, files);
        frmZeffik& g = context->game;
        g.storeconstants();
        g.buildframes();
        g.animset = g.renderer->CreateAnimationSet();
        for (const LevelRecord r : {LevelRecord{1, 0, 0, 1}, {1, 1, 0, 0}, {1, 2, 0, 0}, {4, 3, 0, 0}})
            storeblock(g, r);
        g.player->SetPosition(g.world.get(), 0, 600, 0);
        context->hooks.updatedone = [&lines](const frmZeffik& game, uint64_t) {
            lines.push_back(updateline(lines.size() + 1, game));
        };
        return context;
    }

    // The steps played in a main loop of a game on the test's clock, its run
    // recorded; the run's time at the end.
    uint32_t play(const std::vector<Step>& steps, std::vector<std::string>& lines) {
        const auto context = newgame(lines);
        frmZeffik& g = context->game;
        ticks_ = 1000;
        g.clock.setSource([this] { return ticks_; });
        context->recorder.startrun(g, level_);
        {
            MainLoop loop(*context);
            loop.makerendertarget();
            for (const Step& step : steps) {
                ticks_ += uint32_t(step.ms);
                loop.runpass();
                for (const WindowInput& input : step.inputs) {
                    // As the toolkit does: a first press is counted, then delivered.
                    if (input.kind == WindowInput::KeyDown) toolkit.presses().count(input.code);
                    deliverinput(g, input);
                }
            }
        }
        const auto time = context->recorder.recordingtime();
        EXPECT_TRUE(time && time->won);
        context->recorder.endrun("escape");
        return time ? time->ms : 0;
    }

    // The same steps with a pause of paused passes of 500 ms each before
    // step at.
    std::vector<Step> withpause(std::vector<Step> steps, std::size_t at, int paused) {
        const PauseCase& c = GetParam();
        const WindowInput press{WindowInput::KeyDown, c.key}, release{WindowInput::KeyUp, c.key};
        steps[at - 1 - c.lag].inputs.insert(steps[at - 1 - c.lag].inputs.end(), {press, release});
        std::vector<Step> pause(paused, Step{500, {}});
        pause[paused - 1 - c.lag].inputs = {press, release};
        steps.insert(steps.begin() + std::ptrdiff_t(at), pause.begin(), pause.end());
        return steps;
    }

    std::string lastrun() const {
        std::ifstream file(folder_ / "data" / "runs" / "last-1.zrun");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    RecordingToolkit toolkit;
    Window launcher{toolkit};
    GameFiles files;
    uint32_t ticks_ = 1000;
    fs::path folder_;
    std::string level_;
};

TEST_P(GamePauseTest, StopsTheRulesClockAndTheRunsTimeAndPlaysBackTheSame) {
    std::vector<std::string> straight, paused;
    const uint32_t time = play(playToTheWin(), straight);
    // Taking off, and again in the air.
    const uint32_t pausedtime = play(withpause(withpause(playToTheWin(), 8, 10), 30, 3), paused);
    EXPECT_EQ(paused, straight) << "the updates are those of the play without the pauses";
    EXPECT_EQ(pausedtime, time) << "the run's time leaves the pauses out";

    const std::string text = lastrun();
    const RunFile run = readrunfile(text);
    int pauses = 0, resumes = 0;
    for (const RunEvent& e : run.events) {
        pauses += e.kind == RunEvent::Pause;
        resumes += e.kind == RunEvent::Resume;
    }
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(wintime(run), time);

    // Played back on screen: the same updates, the pauses' passes without one.
    std::vector<std::string> replayed;
    const auto again = newgame(replayed);
    again->replay(run);
    // Four times as fast.
    again->game.toolkit().presses().count(keyfor(KeyAction::replayFourTimes));
    {
        MainLoop loop(*again);
        loop.makerendertarget();
        for (std::size_t pass = 0; pass < 2 * run.events.size() && !loop.ended(); ++pass) loop.runpass();
        EXPECT_EQ(toolkit.quitstatus(), 0) << "the replay ends with its recording";
    }
    EXPECT_EQ(replayed, straight);
    // It said so, with its speed, and showed the run's time as it was.
    bool saidreplay = false, saidtime = false;
    for (const ScreenCaption& c : again->game.scene->overlay().text.captions) {
        saidreplay = saidreplay || (c.text == "Replay \u00d74" && c.align == CaptionAlign::Left);
        saidtime = saidtime || (c.bottom && c.row == kTimeRow && c.text == timertext(time, true));
    }
    EXPECT_TRUE(saidreplay);
    EXPECT_TRUE(saidtime);

    // End: the replay stops once its last outcome is behind it.
    toolkit.forgetquit();
    toolkit.events.clear();
    std::vector<std::string> skipped;
    const auto third = newgame(skipped);
    third->replay(run);
    third->game.toolkit().presses().count(keyfor(KeyAction::replayFourTimes));
    third->game.toolkit().presses().count(keyfor(KeyAction::replaySkip));
    {
        MainLoop loop(*third);
        loop.makerendertarget();
        for (std::size_t pass = 0; pass < 2 * run.events.size() && !loop.ended(); ++pass) loop.runpass();
        EXPECT_EQ(toolkit.quitstatus(), 0);
    }
    EXPECT_EQ(std::count(toolkit.events.begin(), toolkit.events.end(), kWin), 1) << "up to the win";
    ASSERT_LT(skipped.size(), straight.size());
    EXPECT_EQ(skipped, std::vector<std::string>(straight.begin(), straight.begin() + std::ptrdiff_t(skipped.size())));
}

INSTANTIATE_TEST_SUITE_P(Keys, GamePauseTest,
                         ::testing::Values(PauseCase{"P", keyfor(KeyAction::pause), 0},
                                           PauseCase{"HelpPanel", keyfor(KeyAction::help), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules' clock across a pause: the update after it steps by the time of
// the last pass before it, not by the pause.
TEST(GamePauseClock, TheFirstUpdateAfterAPauseStepsByOneFrame) {
    RecordingToolkit toolkit;
    Window launcher(toolkit);
    GameFiles files;
    GameContext context(launcher, files);
    frmZeffik& g = context.game;
    uint32_t ticks = 5000;
    g.clock.setSource([&ticks] { return ticks; });
    g.storeconstants();
    g.buildframes();
    g.animset = g.renderer->CreateAnimationSet();
    MainLoop loop(context);
    loop.makerendertarget();
    const auto pass = [&](uint32_t ms) {
        ticks += ms;
        loop.runpass();
    };
    pass(0);
    pass(25);
    EXPECT_EQ(g.lasttick, 5025);
    toolkit.presses().count(vbKeyP);
    for (int n = 0; n < 5; ++n) pass(1000);
    EXPECT_TRUE(loop.pause().paused());
    EXPECT_EQ(g.lasttick, 5025) << "no update while paused";
    EXPECT_EQ(g.clock.GetTickCount(), 5025u) << "the game's clock stands still";
    EXPECT_EQ(g.scene->overlay().text.captions.back().text, "Paused");
    toolkit.presses().count(vbKeyP);
    pass(1000);
    EXPECT_FALSE(loop.pause().paused());
    EXPECT_EQ(g.lasttick, 5050) << "one frame of 25 ms after the pause";
    pass(30);
    EXPECT_EQ(g.lasttick, 5080);
}

}  // namespace
}  // namespace zk::test

// The rules step in small situations, each told by the events it returns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/runtime/word_number.h"

namespace zk::test {
namespace {

// A block as the level stores it: type, grid x, grid z, height level.
struct Block {
    int16_t type;
    double gx, gz, gh;
};

struct Situation {
    const char* what;
    std::vector<Block> blocks;
    D3DVECTOR start;
    std::vector<int16_t> held;  // the keys held from the first step on
    int32_t stepms;             // the clock's move before each step
    int steps;                  // at most; the play stops at the first landing
    // Every step's events in order, one word each ("step" for a step of the
    // walking cycle, "landed" with the speed it came down at).
    std::string events;
    std::vector<std::string> shown = {};  // the beeps and boxes the step showed
};

void PrintTo(const Situation& s, std::ostream* out) { *out << s.what; }

std::string words(const StepEvents& e) {
    std::string out;
    auto say = [&](const std::string& word) { out += (out.empty() ? "" : " ") + word; };
    if (e.walkstep) say("step");
    if (e.tookoff) say("tookoff");
    if (e.bumped) say("bumped");
    if (e.fell) say("fell");
    if (e.landed) say("landed " + numberword(*e.landed));
    if (e.won()) say("won");
    if (e.lost()) say("lost");
    if (e.error) say("error");
    return out;
}

class RulesStep : public GameTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(RulesStep, TellsWhatHappened) {
    const Situation& s = GetParam();
    for (const Block& b : s.blocks) addBlock(b.type, b.gx, b.gz, b.gh);
    update(1000);  // the clock starts
    place(s.start.x, s.start.y, s.start.z);
    for (const int16_t key : s.held) hold(key);
    std::string told;
    for (int i = 0; i < s.steps; ++i) {
        const StepEvents e = update(s.stepms);
        const std::string w = words(e);
        if (!w.empty()) told += (told.empty() ? "" : ", ") + w;
        if (e.landed) break;
    }
    EXPECT_EQ(told, s.events);
    EXPECT_EQ(toolkit.events, s.shown);
}

const std::vector<int16_t> kUp{vbKeyUp};
const std::vector<int16_t> kJump{vbKeyUp, vbKeySpace};

INSTANTIATE_TEST_SUITE_P(
    Situations, RulesStep,
    ::testing::Values(
        // Block A's top at 300 reaches to z = 280; 20 units a step.
        Situation{"walks off an edge",
                  {{1, 0, 0, 0}},
                  {0, 300, 200},
                  kUp,
                  40,
                  40,
                  "step, step, step, step, step fell, landed 17"},
        Situation{"jumps onto a block", {{1, 0, 2, 0}}, {0, 0, 0}, kJump, 40, 100, "step, tookoff, landed 8"},
        Situation{"lands on the win block",
                  {{4, 0, 2, 0}},
                  {0, 0, 0},
                  kJump,
                  40,
                  100,
                  "step, tookoff, landed 8 won",
                  {"beep", kWin}},
        Situation{"lands on a radioactive block",
                  {{2, 0, 2, 0}},
                  {0, 0, 0},
                  kJump,
                  40,
                  100,
                  "step, tookoff, landed 8 lost",
                  {"beep", kLose}},
        Situation{"walks into a block's side",
                  {{1, 0, 0, 0}},
                  {0, 0, -320},
                  kUp,
                  40,
                  3,
                  "step, step bumped, step bumped"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The walking cycle moves on every 40 ms of walkclock (100000 at the start):
// of steps of 10 ms, the first tells the cycle's first frame, then every
// fourth tells the next.
TEST_F(GameTest, AStepOfTheWalkingCycleIsToldOncePerFrameOfIt) {
    update(1000);
    hold(vbKeyUp);
    std::vector<int16_t> steps;
    for (int i = 0; i < 9; ++i) steps.push_back(update(10).walkstep);
    EXPECT_EQ(steps, (std::vector<int16_t>{1, 0, 0, 2, 0, 0, 0, 3, 0}));
}

// A look-ahead's step tells the win and shows nothing.
TEST_F(GameTest, AStepThatShowsNoOutcomeStillTellsIt) {
    addBlock(4, 0, 0, 0);
    update(1000);
    place(0, 310, 0);
    game.playerstate = airborne;
    game.vspeed = 5;
    ticks += 40;
    const StepEvents e = steprules(game, ShowOutcome::no);
    EXPECT_TRUE(e.won());
    EXPECT_TRUE(toolkit.events.empty());
}

// An error abandons the step and is told, with what was told before it.
TEST_F(GameTest, AnErrorIsToldWithTheEventsBeforeIt) {
    update(1000);
    ticks = -2147483000;  // the counter passed 2^31 since the last step
    const StepEvents e = update(0);
    ASSERT_TRUE(e.error);
    EXPECT_EQ(e.error->kind(), ErrorKind::Overflow);
    EXPECT_EQ(words(e), "error");
}

}  // namespace
}  // namespace zk::test

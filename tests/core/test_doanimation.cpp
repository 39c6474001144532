#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <ostream>
#include <vector>

#include "game_fixture.h"
#include "platform/runtime/errors.h"

namespace zk::test {
namespace {

using Update = GameTest;

TEST_F(Update, FirstUpdateMeasuresFromTickZero) {
    ticks = 1000;
    hold(vbKeyUp);
    update(0);
    EXPECT_NEAR(position().z, 500, 1e-3);
    EXPECT_EQ(game.walkclock, 101000);
    EXPECT_EQ(game.animframe, (101000 / 40) % 20 + 1);
    EXPECT_EQ(game.lasttick, 1000);
}

TEST_F(Update, StoresTheSecondTickReading) {
    // The clock moves between the two readings of one update.
    int reads = 0;
    game.clock.setSource([&] { return uint32_t(1000 + 7 * reads++); });
    update(0);
    EXPECT_EQ(game.lasttick, 1007);
}

TEST_F(Update, TurningAndWalkingFollowElapsedTime) {
    update(100);
    hold(vbKeyRight);
    update(500);  // 1 radian to the right
    D3DVECTOR dir, up;
    game.player->GetOrientation(game.world.get(), dir, up);
    EXPECT_NEAR(dir.x, std::sin(1.0f), 1e-4);
    EXPECT_NEAR(dir.z, std::cos(1.0f), 1e-4);
    release(vbKeyRight);
    hold(vbKeyUp);
    update(200);  // 100 units along the new heading
    EXPECT_NEAR(position().x, 100 * std::sin(1.0f), 1e-2);
    EXPECT_NEAR(position().z, 100 * std::cos(1.0f), 1e-2);
    release(vbKeyUp);
    hold(vbKeyLeft);
    update(250);  // half a radian back to the left
    game.player->GetOrientation(game.world.get(), dir, up);
    EXPECT_NEAR(dir.x, std::sin(0.5f), 1e-4);
    EXPECT_NEAR(dir.z, std::cos(0.5f), 1e-4);
}

TEST_F(Update, UpAndDownTogetherCancel) {
    update(100);
    hold(vbKeyUp);
    hold(vbKeyDown);
    const int32_t clock = game.walkclock;
    update(123);
    EXPECT_NEAR(position().z, 0, 1e-3);
    EXPECT_EQ(game.walkclock, clock);
    EXPECT_EQ(game.animframe, 20 - (clock / 40) % 20);  // the Down formula, tested second
}

TEST_F(Update, ShiftWinsOverSpace) {
    update(10);
    hold(vbKeySpace);
    hold(vbKeyShift);
    update(10);
    EXPECT_EQ(game.playerstate, shiftactiona);
    EXPECT_EQ(game.stateclock, 0);
}

TEST_F(Update, TwoUpdatesInOneTickMoveNothing) {
    update(10);
    hold(vbKeyUp);
    update(0);
    EXPECT_EQ(position().z, 0);
    EXPECT_EQ(game.walkclock, 100000);
}

struct WalkFrames {
    int32_t walkclock;
    int16_t forward, backward;
};

void PrintTo(const WalkFrames& w, std::ostream* out) {
    *out << "walkclock " << w.walkclock << ": forward frame " << w.forward << ", backward frame " << w.backward;
}

class WalkClock : public Update, public ::testing::WithParamInterface<WalkFrames> {};

// Below zero the frame formulas run outside 1..20.
TEST_P(WalkClock, FramesFromTheClock) {
    update(10);
    game.walkclock = GetParam().walkclock;
    hold(vbKeyUp);
    update(0);
    EXPECT_EQ(game.animframe, GetParam().forward);
    release(vbKeyUp);
    hold(vbKeyDown);
    update(0);
    EXPECT_EQ(game.animframe, GetParam().backward);
}

INSTANTIATE_TEST_SUITE_P(Clocks, WalkClock,
                         ::testing::Values(WalkFrames{100000, 1, 20}, WalkFrames{100039, 1, 20},
                                           WalkFrames{100040, 2, 19}, WalkFrames{-41, 0, 21}, WalkFrames{-760, -18, 39},
                                           WalkFrames{-1, 1, 20}));

TEST_F(Update, BackwardFrameAbove25LeavesTakeoffAtOnce) {
    update(10);
    game.walkclock = -41 * 5;  // backward frame 25
    hold(vbKeyDown);
    update(0);
    ASSERT_EQ(game.animframe, 25);
    release(vbKeyDown);
    hold(vbKeySpace);
    update(10);
    EXPECT_EQ(game.playerstate, takeoff);
    update(10);
    EXPECT_EQ(game.playerstate, airborne);
}

// A jump at a steady update period d rises 400 - d above the take-off height.
class JumpHeight : public Update, public ::testing::WithParamInterface<int> {};

TEST_P(JumpHeight, RiseIs400MinusThePeriod) {
    const int d = GetParam();
    update(d);
    hold(vbKeySpace);
    update(d);  // walking -> takeoff
    release(vbKeySpace);
    while (game.playerstate == takeoff) update(d);
    ASSERT_EQ(game.playerstate, airborne);
    float top = 0;
    while (game.playerstate == airborne) {
        update(d);
        top = std::max(top, position().y);
    }
    EXPECT_NEAR(top, 400 - d, 0.01);
    EXPECT_EQ(game.playerstate, landing);
    EXPECT_EQ(position().y, 0);  // the ground stopped the fall
}

INSTANTIATE_TEST_SUITE_P(Periods, JumpHeight, ::testing::Values(1, 5, 10, 16, 20, 40, 50, 80));

TEST_F(Update, TakeoffFramesThenAirborneFramesAcrossTheApex) {
    update(40);
    hold(vbKeySpace);
    update(40);
    release(vbKeySpace);
    // The arrow keys count only while walking.
    hold(vbKeyUp);
    hold(vbKeyLeft);
    std::vector<int> takeoffFrames;
    while (game.playerstate == takeoff) {
        update(40);
        takeoffFrames.push_back(game.animframe);
        EXPECT_EQ(game.animset->time(), game.animframe);
    }
    // 21..24 at 80 ms a frame, then 25 ends it (the frame is kept).
    EXPECT_EQ(takeoffFrames, (std::vector<int>{21, 22, 22, 23, 23, 24, 24, 25, 25}));
    EXPECT_EQ(game.vspeed, -20.0f);
    EXPECT_EQ(game.jumpforward, 1.0f);
    std::vector<int> airFrames;
    for (int i = 0; i < 12; ++i) {
        update(40);
        airFrames.push_back(game.animframe);
        EXPECT_EQ(game.animset->time(), game.animframe);
    }
    // Rising 26, 27, 28, 29, 26 over 400 ms, then falling from 35, 30, ...
    EXPECT_EQ(airFrames, (std::vector<int>{26, 27, 27, 28, 28, 29, 29, 26, 26, 35, 35, 30}));
    // Straight on along +z at 1 unit a millisecond, as he took off, until the
    // speed passed exactly through 0 at the tenth update and the fall began.
    D3DVECTOR dir, up;
    game.player->GetOrientation(game.world.get(), dir, up);
    EXPECT_EQ(dir.x, 0.0f);
    EXPECT_NEAR(position().x, 0, 1e-4);
    EXPECT_NEAR(position().z, 10 * 40, 1e-3);
    EXPECT_EQ(game.walkclock, 100000);
}

TEST_F(Update, LongUpdateWrapsTheTakeoffFrame) {
    update(10);
    game.playerstate = takeoff;
    game.stateclock = 300;
    game.animframe = 24;
    update(200);
    EXPECT_EQ(game.stateclock, 500);
    EXPECT_EQ(game.animframe, 21);
    EXPECT_EQ(game.playerstate, takeoff);
}

struct LandingStart {
    int32_t stateclock;
    int16_t firstFrame;
    bool endsNext;
};

void PrintTo(const LandingStart& l, std::ostream* out) {
    *out << "stateclock " << l.stateclock << ": first frame " << l.firstFrame
         << (l.endsNext ? ", ends at the next update" : ", goes on");
}

class Landing : public Update, public ::testing::WithParamInterface<LandingStart> {};

// The landing carries on from the clock the airborne state left.
TEST_P(Landing, StartsAnywhereFrom36To41) {
    update(10);
    game.playerstate = landing;
    game.stateclock = GetParam().stateclock;
    game.animframe = 35;
    game.vspeed = 7.5f;
    update(0);
    EXPECT_EQ(game.animframe, GetParam().firstFrame);
    update(0);
    if (GetParam().endsNext) {
        EXPECT_EQ(game.playerstate, walking);
        EXPECT_EQ(game.animframe, 0);
        EXPECT_EQ(game.stateclock, 0);
        EXPECT_EQ(game.vspeed, 0.0f);
    } else {
        EXPECT_EQ(game.playerstate, landing);
        EXPECT_EQ(game.vspeed, 7.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, Landing,
                         ::testing::Values(LandingStart{0, 36, false}, LandingStart{250, 39, false},
                                           LandingStart{320, 40, true}, LandingStart{400, 41, true},
                                           LandingStart{480, 36, false}));

TEST_F(Update, ShiftActionPlaysBothHalves) {
    update(10);
    hold(vbKeyShift);
    update(10);
    release(vbKeyShift);
    std::vector<int> frames;
    while (game.playerstate != walking) {
        update(40);
        frames.push_back(game.animframe);
    }
    std::vector<int> expected;
    for (int f = 42; f <= 50; ++f) expected.push_back(f);  // 40 ms a frame, from 41 + 1
    expected.push_back(50);                                // 50 ends the first half
    for (int f = 52; f <= 60; ++f) expected.push_back(f);
    expected.push_back(0);  // 60 ends the second: standing again
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(game.stateclock, 9 * 40);  // not reset at the end
}

TEST_F(Update, SpaceHeldThroughAJumpTakesOffAgainAfterLanding) {
    update(20);
    hold(vbKeySpace);
    for (int i = 0; i < 200 && game.playerstate != landing; ++i) update(20);
    ASSERT_EQ(game.playerstate, landing);
    while (game.playerstate == landing) update(20);
    EXPECT_EQ(game.playerstate, walking);
    update(20);
    EXPECT_EQ(game.playerstate, takeoff);
}

TEST_F(Update, TickOverflowAbandonsTheUpdateAndResynchronises) {
    ticks = 2147483000;
    update(0);
    hold(vbKeyUp);
    ticks = -2147483000;  // the counter passed 2^31 between two updates
    const StepEvents lost = update(0);
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->kind(), ErrorKind::Overflow);
    EXPECT_EQ(position().z, 0);  // nothing moved in the abandoned update
    // The next update measures from the reading taken at the error.
    update(10);
    EXPECT_NEAR(position().z, 5, 1e-4);
    EXPECT_EQ(game.lasttick, -2147482990);
}

TEST_F(Update, ErrorKeepsWhatWasDoneBefore) {
    update(10);
    game.turnrate = FLT_MAX;  // the turn angle no longer fits a float
    hold(vbKeyUp);
    hold(vbKeyRight);
    EXPECT_TRUE(update(10).error);
    EXPECT_EQ(game.lasttick, 20);       // step one already stored
    EXPECT_EQ(game.walkclock, 100000);  // the walk after the turn never ran
    EXPECT_EQ(position().z, 0);
    game.turnrate = 0.002f;
    update(10);
    EXPECT_NEAR(position().z, 5, 1e-3);
}

TEST_F(Update, ApexAtExactlyZeroSpeedOverNoBlockTurnsIntoAStraightFall) {
    update(40);
    game.playerstate = airborne;
    game.vspeed = -2.0f;  // one 40 ms update from zero
    game.jumpforward = 1.0f;
    place(0, 300, 0);
    update(40);
    EXPECT_EQ(game.vspeed, 1.0f);
    EXPECT_EQ(game.jumpforward, 0.0f);
    EXPECT_EQ(game.animframe, 30);  // a falling frame at zero speed
    const float z = position().z;
    update(40);
    EXPECT_EQ(position().z, z);  // straight down
    EXPECT_NEAR(position().y, 300 - (1.0f + 0.05f * 40) * 40 * 0.1f, 1e-3);
}

}  // namespace
}  // namespace zk::test

/*
 * Checks how one move of the player is settled against blocks and ground: where he ends, in which
 * state, and which beeps and boxes come up. The Collision rows run the collision step alone on
 * three common blocks plus any of their own. The tests after them cover band ends, equal tops,
 * repeated messages and whole falls or walks, the last through timed updates.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace zk::test {
namespace {

// A block of a row's own, after the three every row has: type, grid x, grid z,
// height level.
struct ExtraBlock {
    int16_t type;
    double gx, gz, gh;
};

struct Move {
    const char* what;
    D3DVECTOR start, moved;
    D3DVECTOR expected;
    int16_t state;
    // What the toolkit must have recorded, in order and with nothing besides.
    std::vector<std::string> events;
    float vspeed = 0.0f;
    std::vector<ExtraBlock> more = {};
};

std::ostream& operator<<(std::ostream& out, const D3DVECTOR& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// GoogleTest calls this to describe the row when a test fails.
void PrintTo(const Move& m, std::ostream* out) {
    *out << m.what << ": " << m.start << " to " << m.moved << ", expected at " << m.expected << " in state " << m.state
         << " with vspeed " << m.vspeed << " and " << m.events.size() << " events";
    for (const ExtraBlock& b : m.more)
        *out << ", with block type " << b.type << " at grid (" << b.gx << ", " << b.gz << ") height " << b.gh;
}

// Block A at grid (0, 0) height 0, win block B at (1, 0) height 1,
// radioactive block C at (3, 0) height 0.
class Collision : public GameTest, public ::testing::WithParamInterface<Move> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addBlock(1, 0, 0, 0);
        addBlock(4, 1, 0, 1);
        addBlock(2, 3, 0, 0);
    }
};

TEST_P(Collision, Step) {
    const Move& m = GetParam();
    // Extra blocks are stored after the three common ones and so get higher indices, which matters
    // where tops are equal.
    for (const ExtraBlock& b : m.more) addBlock(b.type, b.gx, b.gz, b.gh);
    // He is put at the end of the move first, since the step corrects where he already is: a row
    // that expects moved wants him left alone.
    place(m.moved.x, m.moved.y, m.moved.z);
    collide(m.start, m.moved);
    const D3DVECTOR p = position();
    // Compared exactly, so a landing must put him on the top itself and an undone move must give
    // back the start to the last bit.
    EXPECT_EQ(p.x, m.expected.x);
    EXPECT_EQ(p.y, m.expected.y);
    EXPECT_EQ(p.z, m.expected.z);
    EXPECT_EQ(game.playerstate, m.state);
    EXPECT_EQ(toolkit.events, m.events);
    EXPECT_EQ(game.vspeed, m.vspeed);
}

const std::vector<std::string> kNothing;
const std::vector<std::string> kWon{"beep", kWin};
const std::vector<std::string> kLost{"beep", kLose};

// Blocks stand 300 apart and reach 280 to each side of their centre, edges included, and a top
// lies at 300 times the height level plus one. So A covers x -280 to 280 with its top at 300, B 20
// to 580 with its top at 600, and C 620 to 1180. A landing passes from above a top to below it; a
// move that ends inside a band gets its x back but keeps its new y, as from (-10, 590) to (30,
// 280), which ends at (-10, 280).
INSTANTIATE_TEST_SUITE_P(
    Moves, Collision,
    ::testing::Values(
        Move{"lands on A", {-100, 320, 0}, {-90, 295, 0}, {-90, 300, 0}, landing, kNothing},
        Move{"lands on the win block", {400, 610, 0}, {410, 590, 0}, {410, 600, 0}, landing, kWon},
        Move{"lands on the radioactive block", {1000, 305, 0}, {1010, 280, 0}, {1010, 300, 0}, landing, kLost},
        Move{"walks into B from A's top", {15, 300, 0}, {25, 300, 0}, {15, 300, 0}, walking, kNothing},
        Move{"walks into C at the ground", {612, 0, 0}, {624, 0, 0}, {612, 0, 0}, walking, kNothing},
        Move{"walks off B over A", {25, 600, 0}, {15, 600, 0}, {15, 600, 0}, walking, kNothing},
        Move{"walks off C into the air", {1170, 300, 0}, {1185, 300, 0}, {1185, 300, 0}, airborne, kNothing, 1.0f},
        Move{"falls beside A to the ground", {-300, 40, 0}, {-300, -15, 0}, {-300, 0, 0}, landing, kNothing},
        Move{"footprint edge counts", {-280, 400, -280}, {-280, 299, -280}, {-280, 300, -280}, landing, kNothing},
        Move{"far footprint edge counts", {1180, 400, 280}, {1180, 299, 280}, {1180, 300, 280}, landing, kLost},
        // Under B and a lower block D after it at grid (2, 0): B's band lies
        // above the player, D's holds it.
        Move{"a lower block beside a taller one is a wall",
             {400, 20, 0},
             {410, 20, 0},
             {400, 20, 0},
             walking,
             kNothing,
             0.0f,
             {{1, 2, 0, 0}}},
        Move{"just past the edge", {-281, 400, 0}, {-281, 299, 0}, {-281, 299, 0}, airborne, kNothing, 1.0f},
        Move{"exactly onto the top is no landing", {-100, 320, 0}, {-100, 300, 0}, {-100, 300, 0}, walking, kNothing},
        Move{"from above the top to below the ground", {1000, 350, 0}, {1000, -20, 0}, {1000, 300, 0}, landing, kLost},
        Move{"crossing a lower top into a higher block", {-10, 590, 0}, {30, 280, 0}, {-10, 280, 0}, walking, kNothing},
        // Both tops round to the float 300; the win block's is higher by 0.000003.
        Move{"a top higher by less than a float step wins",
             {1800, 320, 0},
             {1800, 290, 0},
             {1800, 300, 0},
             landing,
             kWon,
             0.0f,
             {{1, 6, 0, 0}, {4, 6, 0, 0.00000001}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "walks into B from A's top"
        // becomes walks_into_B_from_A_s_top.
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(GameTest, BandEndsAreNotInside) {
    addBlock(1, 0, 0, 1);  // band 40..599, both excluded
    for (float y : {40.0f, 599.0f}) {
        place(10, y, 0);
        collide({0, y, 0}, {10, y, 0});
        EXPECT_EQ(position().x, 10) << y;
    }
    // One unit above the lower end he is inside, and the move is undone.
    place(10, 41, 0);
    collide({0, 41, 0}, {10, 41, 0});
    EXPECT_EQ(position().x, 0);
}

// Both tops are at 300 and the win block is stored first, so its message must come and the
// radioactive one must not.
TEST_F(GameTest, SameTopGoesToTheLowerIndex) {
    addBlock(4, 0, 0, 0);
    addBlock(2, 0, 0, 0);
    place(0, 290, 0);
    collide({0, 310, 0}, {0, 290, 0});
    EXPECT_EQ(toolkit.events, kWon);
}

// At -5 he is below both the block's top and the ground. The ground stops him at 0 and he lands,
// but the win block gives no beep and no box.
TEST_F(GameTest, BlockBelowTheGroundNeverShowsItsMessage) {
    addBlock(4, 0, 0, -1);  // top at 0
    place(0, -5, 0);
    collide({0, 10, 0}, {0, -5, 0});
    EXPECT_EQ(position().y, 0);
    EXPECT_EQ(game.playerstate, landing);
    EXPECT_TRUE(toolkit.events.empty());
}

// Nothing remembers an earlier win: he is put back above the top each time, and each crossing
// gives its own beep and box.
TEST_F(GameTest, EveryLandingOnTheWinBlockShowsTheMessageAgain) {
    addBlock(4, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        place(0, 290, 0);
        collide({0, 310, 0}, {0, 290, 0});
    }
    EXPECT_EQ(toolkit.events, (std::vector<std::string>{"beep", kWin, "beep", kWin}));
}

TEST_F(GameTest, NoBlocksFallToTheGroundWithoutAMessage) {
    update(10);
    place(0, 500, 0);
    // The count ends the loop after 4 seconds of game time, so a fall that never lands fails the
    // checks below instead of hanging.
    for (int i = 0; i < 200 && game.playerstate != landing; ++i) update(20);
    EXPECT_EQ(game.playerstate, landing);
    EXPECT_EQ(position().y, 0);
    EXPECT_EQ(position().z, 0);
    EXPECT_TRUE(toolkit.events.empty());
}

// Standing exactly on a top is not a landing, so the player sinks through the
// block, held by its band, down to the ground.
TEST_F(GameTest, SinksThroughABlockWhenStoppedExactlyOnItsTop) {
    update(10);
    addBlock(1, 0, 0, 0);
    game.playerstate = airborne;
    game.vspeed = 1.0f;
    // He starts on the top and not above it, so his first step down does not cross it and no
    // landing catches him.
    place(0, 300, 0);
    for (int i = 0; i < 100 && game.playerstate != landing; ++i) update(20);
    EXPECT_EQ(game.playerstate, landing);
    EXPECT_EQ(position().y, 0);
}

TEST_F(GameTest, WalkingIntoASideStopsButStillTurns) {
    update(10);
    addBlock(1, 0, 1, 0);  // in front of the player at the ground
    // The block's near side is at z 20. Ten milliseconds of walking at half a unit each would
    // bring him to about 22, so the step is undone and he stays at 17, while the turn made in the
    // same update is kept.
    place(0, 0, 17);
    hold(vbKeyUp);
    hold(vbKeyRight);
    update(10);
    EXPECT_EQ(position().z, 17);
    D3DVECTOR dir, up;
    game.player->GetOrientation(game.world.get(), dir, up);
    EXPECT_GT(dir.x, 0);
}

}  // namespace
}  // namespace zk::test

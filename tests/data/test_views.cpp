// The helps on top of the game on every shipped level, played headless by the
// game's own update at 16 ms frames with keys a fixed pseudo-random player
// presses (turning, walking into walls, off edges and falling, jumping): the
// landing ring shown at take-off lies where he lands, the fainter ring shown
// before a jump lies where that jump lands, and the view from behind him
// never jumps and sees him: every block on its line to him, or holding its
// eye, is drawn see-through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/blockbox.h"
#include "headless_game.h"
#include "platform/scene/frame.h"
#include "world/view/behind_view.h"
#include "world/view/clear_sight.h"
#include "world/view/landing_marker.h"
#include "world/view/view_reach.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

glm::vec3 vec(const D3DVECTOR& v) { return {v.x, v.y, v.z}; }

// A player who holds one key (or none) for a while, then another.
class RandomPlayer {
public:
    // The key to hold this frame; 0 for none.
    int16_t next() {
        if (left_ == 0) {
            static const int16_t keys[] = {vbKeyUp,   vbKeyUp,    vbKeyUp,    vbKeyLeft, vbKeyRight,
                                           vbKeyDown, vbKeySpace, vbKeySpace, 0};
            key_ = keys[draw() % 9];
            left_ = 5 + int(draw() % 80);
        }
        --left_;
        return key_;
    }

private:
    uint32_t draw() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    uint32_t state_ = 12345;
    int16_t key_ = 0;
    int left_ = 0;
};

// The block point is inside as drawn, or -1.
int blockat(const frmZeffik& game, const glm::vec3& p) {
    for (int16_t i = 0; i < game.blockcount; ++i) {
        const auto x = float(game.blockx[i]), y = float(game.blocky[i]), z = float(game.blockz[i]);
        if (std::abs(p.x - x) < kDrawnHalfWidth && std::abs(p.z - z) < kDrawnHalfWidth && p.y > y + kDrawnBottom &&
            p.y < float(blocktop(game.blocky[i])))
            return i;
    }
    return -1;
}

// Whether another block stands on block n's top.
bool covered(const frmZeffik& game, int16_t n) {
    for (int16_t i = 0; i < game.blockcount; ++i)
        if (game.blockx[i] == game.blockx[n] && game.blockz[i] == game.blockz[n] && game.blocky[i] > game.blocky[n])
            return true;
    return false;
}

class EveryLevel : public testing::TestWithParam<fs::path> {};

constexpr int kPeriod = 16;
constexpr int kFrames = 40000;  // about 11 minutes of play

TEST_P(EveryLevel, TheRingsShowWhereHeLandsAndTheViewFromBehindSeesHim) {
    HeadlessGame game(GetParam());
    const frmZeffik& record = game.record();
    LandingMarker marker;
    BehindView behind;
    behind.start(record);
    SeeThrough seethrough;
    SceneOverlay overlay;
    glm::vec3 lastEye(0.0f);
    bool eyeShown = false;
    float fastest = 0;
    RandomPlayer player;

    int jumps = 0, aimed = 0, takeoffsMissed = 0;
    float worst = 0, worstAim = 0;
    std::optional<glm::vec3> shownAtTakeoff, aim;
    int16_t held = 0;
    int16_t before = record.playerstate;
    int ontops = 0, buried = 0;
    const HeadlessGame::Snapshot start = game.save();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Every few seconds back onto one of the blocks, facing another way,
        // so that he keeps meeting their edges and walls.
        if (frame % 400 == 0 && record.blockcount > 0 && !covered(record, int16_t((frame / 400) % record.blockcount))) {
            const int16_t n = int16_t((frame / 400) % record.blockcount);
            HeadlessGame::Snapshot onblock = start;
            const int turns = frame / 400;  // a turn of 1.3 radians every 400 ms
            const float turn = float(turns) * 1.3f;
            onblock.player =
                glm::mat4(std::cos(turn), 0, -std::sin(turn), 0, 0, 1, 0, 0, std::sin(turn), 0, std::cos(turn), 0,
                          float(record.blockx[n]), float(blocktop(record.blocky[n])), float(record.blockz[n]), 1);
            game.restore(onblock);
            held = 0;
            before = record.playerstate;
            shownAtTakeoff.reset();
            aim.reset();
            behind.start(record);
            eyeShown = false;
        }
        const int16_t key = player.next();
        if (key != held) {
            if (held) game.release(held);
            if (key) game.press(key);
            held = key;
            // The faint ring as Space goes down: where a jump pressed now lands.
            if (key == vbKeySpace && record.playerstate == walking) aim = marker.landing(record, kPeriod, true);
        }
        game.frame(kPeriod);
        const int16_t state = record.playerstate;

        // The landing, against what the rings said.
        if (state == landing && before == airborne) {
            const glm::vec3 landed = vec(game.position());
            if (landed.y > 0) ++ontops;
            if (shownAtTakeoff) {
                worst = std::max(worst, glm::distance(*shownAtTakeoff, landed));
                ++jumps;
            } else {
                ++takeoffsMissed;
            }
            if (aim) {
                worstAim = std::max(worstAim, glm::distance(*aim, landed));
                ++aimed;
            }
            shownAtTakeoff.reset();
            aim.reset();
        }
        // The ring at take-off: the first frame of a jump or of a fall.
        const bool jumping = state == takeoff || state == airborne;
        const bool wasjumping = before == takeoff || before == airborne;
        if (jumping && !wasjumping) {
            const std::size_t messages = game.messages().size();
            shownAtTakeoff = marker.landing(record, kPeriod, false);
            EXPECT_EQ(game.messages().size(), messages) << "the look-ahead showed a message";
        }
        before = state;

        const glm::mat4 pose = behind.update(record, overlay, float(kPeriod), kViewDistance, 0.0f);
        const glm::vec3 eye(pose[3]);
        seethrough.update(record, eye, float(kPeriod), overlay);
        // Smoothly: it never jumps to a close-up.
        if (eyeShown) fastest = std::max(fastest, glm::distance(lastEye, eye));
        lastEye = eye;
        eyeShown = true;
        const glm::vec3 middle = vec(game.position()) + glm::vec3(0, kZeffikMiddle, 0);
        const auto faded = [&](int16_t block) {
            return std::any_of(overlay.faded.begin(), overlay.faded.end(), [&](const FadedFrame& f) {
                return f.frame == record.blockframes[block].get() && f.opacity < 1.0f;
            });
        };
        // The rules can leave him inside a block: a move into a wall is undone
        // sideways only, which can put him below the top he was falling onto.
        // That block is see-through too.
        if (const int16_t holding = int16_t(blockat(record, middle)); holding >= 0) {
            ++buried;
            ASSERT_TRUE(faded(holding)) << "frame " << frame << ": the block he is in";
            continue;
        }
        ASSERT_GT(eye.y, 0.0f) << "frame " << frame;
        for (int k = 0; k <= 100; ++k) {
            const glm::vec3 p = eye + (middle - eye) * (float(k) / 100.0f);
            const int16_t block = int16_t(blockat(record, p));
            ASSERT_TRUE(block < 0 || faded(block))
                << "frame " << frame << ": the view's line to him at " << k << "%"
                << " eye " << eye.x << "," << eye.y << "," << eye.z << " him " << middle.x << "," << middle.y << ","
                << middle.z << " state " << record.playerstate << " block " << block << " solid";
        }
        // It looks toward him: he is in front of the eye, inside its field.
        const glm::vec3 toward = glm::normalize(middle - eye), along(pose[2]);
        ASSERT_GT(glm::dot(toward, along), 0.85f) << "frame " << frame;
    }
    EXPECT_GT(jumps, 30);
    EXPECT_EQ(takeoffsMissed, 0);
    EXPECT_EQ(worst, 0.0f) << "over " << jumps << " jumps";
    EXPECT_GT(aimed, 10);
    EXPECT_GT(ontops, 3);
    EXPECT_EQ(worstAim, 0.0f) << "over " << aimed << " aimed jumps";
    EXPECT_LT(buried, kFrames / 20);
    EXPECT_LT(fastest, 100.0f) << "the eye moved that far in one frame";
    std::printf(
        "%d frames inside a block; %d on block tops; %d jumps and falls: the ring at take-off at most %g off; %d "
        "aimed: at most %g off; the eye moved at most %g in a frame\n",
        buried, ontops, jumps, double(worst), aimed, double(worstAim), double(fastest));
}

INSTANTIATE_TEST_SUITE_P(GameFolder, EveryLevel, testing::ValuesIn(levelFiles()),
                         [](const auto& info) { return nameOf(info.param); });

// Level 4 as it was first shipped: walking straight at its first step, the
// way level 3 teaches, and aiming a jump there, the ring warns that the jump
// sinks him into the step (a higher block stands right behind it); the jump
// then does.
TEST(OldLevelFour, TheRingWarnsThatAStraightJumpAtTheFirstStepSinksHim) {
    HeadlessGame game(ZEFFIK_DATA_FIXTURES "/level4-old.txt");
    const frmZeffik& record = game.record();
    HeadlessGame::Snapshot before = game.save();
    // In front of the first step (grid x 2, z 2), facing it (+z).
    before.player = glm::mat4(1.0f);
    before.player[3] = glm::vec4(600, 0, 0, 1);
    game.restore(before);
    game.press(vbKeyUp);
    for (int i = 0; i < 150; ++i) game.frame(kPeriod);  // up against the step
    ASSERT_EQ(record.playerstate, walking);
    LandingMarker marker;
    const std::optional<glm::vec3> aim = marker.landing(record, kPeriod, true);
    ASSERT_TRUE(aim);
    EXPECT_TRUE(insideablock(record, *aim)) << "no warning";
    EXPECT_EQ(seenplace(record, *aim).y, 300.0f);  // on the step's top
    game.press(vbKeySpace);
    for (int i = 0; i < 200 && record.playerstate != landing; ++i) game.frame(kPeriod);
    const glm::vec3 landed = vec(game.position());
    EXPECT_EQ(landed, *aim);
    EXPECT_TRUE(insideablock(record, landed));
}

}  // namespace
}  // namespace zk::test

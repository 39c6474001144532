// The overlays on top of the game, a frame at a time without a screen: the
// keys that switch them, the shadow placed on the surface below Zeffik, and
// the view following him, smoothed and critically damped.

#include <gtest/gtest.h>

#include "../kept_in_memory.h"
#include "game_fixture.h"
#include "platform/runtime/clock.h"
#include "platform/window/key_presses.h"
#include "platform/window/wheel_turns.h"
#include "world/view/overlays.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace zk::test {
namespace {

class OverlaysTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startoverlays(game);
    }
    // The clock moves on by ms, then one overlay step runs.
    void step(int32_t ms) {
        ticks += ms;
        overlays.update(game);
    }
    const SceneOverlay& overlay() const { return game.scene->overlay(); }
    D3DVECTOR cameraAt() const { return game.camera->GetPosition(game.world.get()); }

    Overlays overlays{game};
};

TEST_F(OverlaysTest, ShadowAndFloorAreOnAndFollowingOffAtStart) {
    step(0);
    EXPECT_TRUE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    EXPECT_FALSE(overlay().follow);
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));
}

TEST_F(OverlaysTest, EachPressOfF2F3F4SwitchesItsOverlayEvenWithinOneFrame) {
    step(0);
    toolkit.presses().count(vbKeyF2);
    toolkit.presses().count(vbKeyF4);
    step(16);
    EXPECT_FALSE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    EXPECT_TRUE(overlay().follow);
    // Pressed twice between two frames: off and on again.
    toolkit.presses().count(vbKeyF3);
    toolkit.presses().count(vbKeyF3);
    toolkit.presses().count(vbKeyF2);
    step(16);
    EXPECT_TRUE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    // Presses made before the overlays existed switch nothing.
    toolkit.presses().count(vbKeyF3);
    Overlays later{game};
    later.update(game);
    EXPECT_TRUE(overlay().floor);
    // Nothing of the game changed.
    EXPECT_EQ(game.keystate[vbKeyF2], 0);
}

// The switches are kept for the next game as the player leaves them; a kept
// value that is not a switch is its default.
TEST_F(OverlaysTest, TheSwitchesStartAsKeptAndArePressedIntoTheStore) {
    KeptInMemory kept;
    files.keepSettingsIn(&kept);
    kept.values = {{kKeptShadow, "false"}, {kKeptFloor, "banana"}, {kKeptFollow, "true"}};
    startoverlays(game);
    step(0);
    EXPECT_FALSE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    EXPECT_TRUE(overlay().follow);

    toolkit.presses().count(vbKeyF2);
    toolkit.presses().count(vbKeyF3);
    step(16);
    EXPECT_EQ(kept.values[kKeptShadow], "true");
    EXPECT_EQ(kept.values[kKeptFloor], "false");
    EXPECT_EQ(kept.values[kKeptFollow], "true");
}

TEST_F(OverlaysTest, ShadowLiesOnTheSurfaceBelowAndShrinksAndFadesWithHeight) {
    addBlock(1, 0, 1, 0);  // top 300 around z 300
    place(120, 300, 410);
    step(0);
    EXPECT_EQ(overlay().shadowCentre, glm::vec3(120, 300, 410));
    EXPECT_EQ(overlay().shadowRadius, kShadowRadius);
    EXPECT_EQ(overlay().shadowDarkness, kShadowDarkness);

    place(120, 650, 410);
    step(16);
    EXPECT_EQ(overlay().shadowCentre, glm::vec3(120, 300, 410));
    EXPECT_LT(overlay().shadowRadius, kShadowRadius * 0.7f);
    EXPECT_LT(overlay().shadowDarkness, kShadowDarkness * 0.5f);
    EXPECT_GT(overlay().shadowRadius, 0);
    EXPECT_GT(overlay().shadowDarkness, 0);

    // Off the footprint: on the ground.
    place(120, 650, 700);
    step(16);
    EXPECT_EQ(overlay().shadowCentre, glm::vec3(120, 0, 700));
}

TEST_F(OverlaysTest, FollowingShiftsTheViewByASmoothedCopyOfZeffiksDisplacement) {
    place(500, 0, 0);
    step(0);
    toolkit.presses().count(vbKeyF4);
    step(16);
    // Following begins where he stands.
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));

    const D3DVECTOR camera = cameraAt();
    place(1500, 300, -200);
    float last = 0;
    int32_t elapsed = 0;
    for (; elapsed < 336; elapsed += 16) {
        step(16);
        // Critically damped: it never overshoots.
        EXPECT_GE(overlay().viewShift.x, last);
        EXPECT_LE(overlay().viewShift.x, 1000.0f);
        last = overlay().viewShift.x;
    }
    // Settled within a third of a second, to about 2 per cent.
    EXPECT_GT(overlay().viewShift.x, 970.0f);
    EXPECT_NEAR(overlay().viewShift.y / 300.0f, overlay().viewShift.x / 1000.0f, 1e-4);
    EXPECT_NEAR(overlay().viewShift.z / -200.0f, overlay().viewShift.x / 1000.0f, 1e-4);
    for (int i = 0; i < 100; ++i) step(16);
    EXPECT_NEAR(overlay().viewShift.x, 1000.0f, 0.01f);

    // The camera frame keeps its own pose throughout.
    EXPECT_EQ(cameraAt().x, camera.x);
    EXPECT_EQ(cameraAt().y, camera.y);
    EXPECT_EQ(cameraAt().z, camera.z);
}

// Where point is seen from the pose the scene is drawn from: x and y as
// shares of the half field (within 1 is in the picture), z the depth.
glm::vec3 seenfrom(const SceneOverlay& overlay, const glm::mat4& camera, const glm::vec3& point) {
    const glm::vec4 c = glm::inverse(shownpose(overlay, camera)) * glm::vec4(point, 1);
    return {c.x / c.z / (0.5f * 4 / 3), c.y / c.z / 0.5f, c.z};
}

TEST_F(OverlaysTest, F4GoesFromTheCameraToFollowingToBehindAndBackAtOnce) {
    step(0);
    const glm::mat4 camera = game.camera->worldTransform();
    const auto view = [&] { return viewof(overlay()); };
    EXPECT_EQ(view(), View::written);
    toolkit.presses().count(vbKeyF4);
    step(16);
    EXPECT_EQ(view(), View::following);
    place(800, 0, 0);
    for (int i = 0; i < 60; ++i) step(16);
    EXPECT_GT(overlay().viewShift.x, 790.0f);
    toolkit.presses().count(vbKeyF4);
    step(16);
    EXPECT_EQ(view(), View::behind);
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));
    EXPECT_TRUE(overlay().posed);
    toolkit.presses().count(vbKeyF4);
    step(16);
    // Back to the camera frame's own pose, in one frame, not a glide.
    EXPECT_EQ(view(), View::written);
    EXPECT_FALSE(overlay().posed);
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));
    EXPECT_EQ(game.camera->worldTransform(), camera);
    EXPECT_STREQ(viewcaption(View::behind), "View from behind");
}

// He walked far off the picture with the written camera; following comes on
// with him in the middle of it, and the view from behind too.
TEST_F(OverlaysTest, WhicheverViewComesOnStartsWithZeffikInSight) {
    place(6000, 0, 3000);
    step(0);
    const glm::mat4 camera = game.camera->worldTransform();
    const glm::vec3 middle(6000, 150, 3000);
    EXPECT_GT(std::abs(seenfrom(overlay(), camera, middle).x), 1.0f);
    toolkit.presses().count(vbKeyF4);
    step(16);
    glm::vec3 seen = seenfrom(overlay(), camera, middle);
    EXPECT_LT(std::abs(seen.x), 0.3f);
    EXPECT_LT(std::abs(seen.y), 0.5f);
    EXPECT_GT(seen.z, 0.0f);
    toolkit.presses().count(vbKeyF4);
    step(16);
    seen = seenfrom(overlay(), camera, middle);
    EXPECT_LT(std::abs(seen.x), 0.3f);
    EXPECT_LT(std::abs(seen.y), 0.8f);
    EXPECT_GT(seen.z, 0.0f);
}

// From behind: above and behind him, looking where he faces and down; drags
// turn and move it, and the camera frame and the game's fields stay as the
// written handlers leave them.
TEST_F(OverlaysTest, TheViewFromBehindLooksWhereHeFacesAndTakesTheDrags) {
    game.player->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, 1.5707964f);  // facing +x
    step(0);
    toolkit.presses().count(vbKeyF4);
    toolkit.presses().count(vbKeyF4);
    for (int i = 0; i < 5; ++i) step(16);
    glm::mat4 pose = overlay().pose;
    EXPECT_LT(pose[3].x, -500.0f);  // behind
    EXPECT_GT(pose[3].y, 300.0f);   // above
    EXPECT_NEAR(pose[3].z, 0.0f, 1.0f);
    EXPECT_GT(pose[2].x, 0.7f);   // looking along +x
    EXPECT_LT(pose[2].y, -0.2f);  // and down
    const float distance = glm::length(glm::vec3(pose[3]));

    const glm::mat4 camera = game.camera->worldTransform();
    game.Form_MouseDown(2, 0, 100, 100);
    game.Form_MouseMove(2, 0, 257, 100);  // a right drag: a quarter turn round him
    game.Form_MouseUp(2, 0, 257, 100);
    game.Form_MouseDown(1, 0, 100, 100);
    game.Form_MouseMove(1, 0, 100, 150);  // a left drag down: 500 nearer
    EXPECT_EQ(game.lastmousex, 100);
    EXPECT_EQ(game.lastmousey, 150);
    game.Form_MouseUp(1, 0, 100, 150);
    step(16);
    pose = overlay().pose;
    EXPECT_EQ(game.camera->worldTransform(), camera);
    EXPECT_GT(std::abs(pose[3].z), 300.0f);
    EXPECT_NEAR(glm::length(glm::vec3(pose[3])), distance - 500.0f, 60.0f);
    EXPECT_EQ(game.mouseheld, 0);

    // Back in the written view the drags move the camera frame again.
    toolkit.presses().count(vbKeyF4);
    step(16);
    game.Form_MouseDown(2, 0, 100, 100);
    game.Form_MouseMove(2, 0, 120, 100);
    EXPECT_NE(game.camera->worldTransform(), camera);
}

// A wall right behind him: the view stays where it stands, behind the wall,
// and the wall's blocks are drawn see-through, faded in smoothly; once he
// walks away they are solid again, and the view never jumped.
TEST_F(OverlaysTest, TheViewFromBehindSeesThroughAWall) {
    addBlock(1, 0, -2, 0);  // behind him, 0 to 300 high, z -750 to -450
    addBlock(1, 0, -2, 1);  // and above it, to 600
    addBlock(1, 0, -2, 2);  // and to 900
    addBlock(1, 3, 3, 0);   // and one far off to the side
    // Frames of their own, as the loader gives them, for the fades to name.
    for (int16_t i = 0; i < game.blockcount; ++i) game.blockframes[i] = IDirect3DRMFrame::create(game.world.get());
    place(0, 0, -300);
    step(0);
    toolkit.presses().count(vbKeyF4);
    toolkit.presses().count(vbKeyF4);
    step(16);
    const auto fadeof = [&](int16_t block) {
        for (const FadedFrame& faded : overlay().faded)
            if (faded.frame == game.blockframes[block].get()) return faded.opacity;
        return 1.0f;
    };
    glm::vec3 eye(overlay().pose[3]);
    float last = eye.z;
    const float wanted = -300.0f - kViewDistance * std::cos(kBehindPitch);
    EXPECT_NEAR(eye.z, wanted, 1.0f);
    EXPECT_LT(fadeof(1), 1.0f);
    EXPECT_GT(fadeof(1), 0.5f);  // fading in, not at once
    for (int i = 0; i < 60; ++i) step(16);
    EXPECT_NEAR(glm::vec3(overlay().pose[3]).z, wanted, 1.0f);
    // The blocks the line to him passes are faded, the one far off is not.
    EXPECT_NEAR(fadeof(1), kFadedOpacity, 0.01f);
    EXPECT_EQ(fadeof(3), 1.0f);
    // He walks away: the view follows smoothly and the wall is solid again.
    place(0, 0, 2000);
    step(16);
    last = overlay().pose[3].z;
    for (int i = 0; i < 300; ++i) {
        step(16);
        eye = glm::vec3(overlay().pose[3]);
        EXPECT_LT(std::abs(eye.z - last), 60.0f);
        last = eye.z;
    }
    EXPECT_NEAR(eye.z, 2000.0f - kViewDistance * std::cos(kBehindPitch), 5.0f);
    EXPECT_TRUE(overlay().faded.empty());
    // The written camera's view fades nothing.
    place(0, 0, -300);
    for (int i = 0; i < 30; ++i) step(16);
    EXPECT_FALSE(overlay().faded.empty());
    toolkit.presses().count(vbKeyF4);
    step(16);
    EXPECT_TRUE(overlay().faded.empty());
}

// The wheel brings the view from behind nearer and farther, Page Down held
// tilts it to look further down and Page Up back; both move it smoothly and
// are kept once they settle. In the written camera's view neither does
// anything.
TEST_F(OverlaysTest, TheWheelAndPageDownBringTheViewNearerAndTiltItAndAreKept) {
    KeptInMemory kept;
    files.keepSettingsIn(&kept);
    Overlays fresh(game);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ticks += 16;
            fresh.update(game);
        }
    };
    run(1);
    toolkit.wheel().turn(2 * WheelTurns::kPerNotch);  // in the written view
    run(40);
    EXPECT_TRUE(kept.values.empty());
    toolkit.presses().count(vbKeyF4);
    toolkit.presses().count(vbKeyF4);
    run(40);
    const glm::vec3 middle(0, kZeffikMiddle, 0);
    const float before = glm::distance(glm::vec3(overlay().pose[3]), middle);
    const float pitchBefore = -overlay().pose[2].y;

    toolkit.wheel().turn(2 * WheelTurns::kPerNotch);  // two notches away: nearer
    run(1);
    const float first = glm::distance(glm::vec3(overlay().pose[3]), middle);
    EXPECT_LT(first, before);
    EXPECT_GT(first, before * kNotchShare * kNotchShare + 50.0f);  // on its way, not there at once
    run(60);
    const float nearer = kViewDistance * kNotchShare * kNotchShare;
    EXPECT_NEAR(glm::distance(glm::vec3(overlay().pose[3]), middle) / before, nearer / kViewDistance, 0.02f);
    EXPECT_EQ(kept.values[kKeptDistance], std::to_string(int(std::lround(nearer))));

    game.Form_KeyDown(vbKeyPageDown, 0);
    run(20);  // 320 ms
    game.Form_KeyUp(vbKeyPageDown, 0);
    run(60);
    EXPECT_GT(-overlay().pose[2].y, pitchBefore + 0.2f);  // looking further down
    EXPECT_EQ(kept.values[kKeptTilt], std::to_string(int(std::lround(320 * kTiltRate * 180 / 3.14159265f))));
    // Page Up all the way back and beyond: no flatter than the least tilt.
    game.Form_KeyDown(vbKeyPageUp, 0);
    run(200);
    game.Form_KeyUp(vbKeyPageUp, 0);
    run(60);
    EXPECT_EQ(kept.values[kKeptTilt], std::to_string(int(std::lround(kLeastTilt * 180 / 3.14159265f))));
}

// A game starts the views as they were kept; a value it cannot take is the
// usual one, and is not written back.
TEST_F(OverlaysTest, TheViewsStartAtTheKeptDistanceAndTilt) {
    const struct {
        const char* distance;
        const char* tilt;
        float shownDistance, shownTilt;  // in world units and degrees
    } cases[] = {
        {"2000", "20", 2000, 20},        {"", "", kViewDistance, 0}, {"banana", "12.5", kViewDistance, 0},
        {"100", "90", kViewDistance, 0},  // out of reach
        {"300", "-20", 300, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + " " + c.tilt);
        KeptInMemory kept;
        files.keepSettingsIn(&kept);
        if (*c.distance) kept.values[kKeptDistance] = c.distance;
        if (*c.tilt) kept.values[kKeptTilt] = c.tilt;
        const auto before = kept.values;
        ViewReach reach(game);
        EXPECT_EQ(reach.distance(), c.shownDistance);
        EXPECT_NEAR(reach.tilt() * 180 / 3.14159265f, c.shownTilt, 1e-3f);
        SceneOverlay& shown = game.scene->overlay();
        for (int i = 0; i < 10; ++i) reach.update(game, shown, 16, true);
        EXPECT_EQ(kept.values, before);
    }
}

// The ring lies where the game's own update lands him, and the look-ahead
// changes nothing of the game: no field, no message, no beep.
TEST_F(OverlaysTest, TheRingLiesWhereHeLandsAndTheLookAheadChangesNothing) {
    addBlock(4, 0, 2, 0);  // the win block, its top 300 high from z 300 to 900
    int watched = 0;
    toolkit.watcher().messagebox = [&](const std::string&) { ++watched; };
    step(0);
    hold(vbKeyUp);
    for (int i = 0; i < 3; ++i) {
        update(16);
        overlays.update(game);
    }
    // Walking, with Up held: the faint ring where a jump now would land.
    EXPECT_EQ(overlay().markerStrength, kAimStrength);
    const glm::vec3 aimed = overlay().markerCentre;
    EXPECT_EQ(aimed.y, 300.0f);
    EXPECT_TRUE(toolkit.events.empty());
    // Space now, Up still held: the jump the faint ring showed.
    hold(vbKeySpace);
    glm::vec3 shown{0};
    while (game.playerstate != landing) {
        update(16);
        const D3DVECTOR before = position();
        const int16_t state = game.playerstate, frame = game.animframe;
        const float vspeed = game.vspeed;
        const int32_t clock = game.stateclock, last = game.lasttick;
        overlays.update(game);
        EXPECT_EQ(position().x, before.x);
        EXPECT_EQ(position().y, before.y);
        EXPECT_EQ(position().z, before.z);
        EXPECT_EQ(game.playerstate, state);
        EXPECT_EQ(game.animframe, frame);
        EXPECT_EQ(game.vspeed, vspeed);
        EXPECT_EQ(game.stateclock, clock);
        EXPECT_EQ(game.lasttick, last);
        if (game.playerstate == airborne) {
            EXPECT_EQ(overlay().markerStrength, kMarkerStrength);
            shown = overlay().markerCentre;
        }
    }
    const glm::vec3 landed(position().x, position().y, position().z);
    EXPECT_EQ(shown, landed);
    EXPECT_EQ(aimed, landed);
    // The real landing alone wins, and a recorder sees that one alone.
    toolkit.watcher().messagebox = {};
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(toolkit.events, (std::vector<std::string>{"beep", kWin}));
}

// A recorder of the game's clock sees only the overlays' own reading, not
// the look-ahead's frames.
TEST_F(OverlaysTest, TheLookAheadsClockIsUnseen) {
    step(0);
    int readings = 0;
    game.clock.setWatcher([&](uint32_t) { ++readings; });
    step(16);
    game.clock.setWatcher({});
    EXPECT_GT(overlay().markerStrength, 0.0f);
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(game.clock.GetTickCount(), uint32_t(ticks));
}

// F5 switches the faint ring; the one in the air always shows.
TEST_F(OverlaysTest, F5SwitchesTheRingWhereAJumpWouldLand) {
    step(0);
    EXPECT_GT(overlay().markerStrength, 0.0f);
    toolkit.presses().count(vbKeyF5);
    step(16);
    EXPECT_EQ(overlay().markerStrength, 0.0f);
    hold(vbKeySpace);
    while (game.playerstate != airborne) {
        update(16);
        overlays.update(game);
    }
    EXPECT_EQ(overlay().markerStrength, kMarkerStrength);
}

// A message box holds the loop for seconds; the next frame lands the view on
// its place without swinging past it.
TEST_F(OverlaysTest, ALongFrameDoesNotOvershoot) {
    step(0);
    toolkit.presses().count(vbKeyF4);
    step(16);
    place(0, 0, 600);
    step(16);
    step(10000);
    EXPECT_NEAR(overlay().viewShift.z, 600.0f, 0.01f);
}

// Walking up against a step and aiming a jump: where a higher block stands
// right behind the step the jump sinks him into the step (the rules undo his
// move into the higher one and he drops through the step's top), and the
// ring says so in the warning colour, on the step's top where he sinks in;
// the jump then ends where the ring said.
struct StepAhead {
    const char* name;
    std::vector<std::array<int16_t, 2>> blocks;  // grid z and height, ahead of him
    bool warns;
};

class WarningRingTest : public OverlaysTest, public ::testing::WithParamInterface<StepAhead> {};

TEST_P(WarningRingTest, TheRingWarnsWhereAJumpSinksHimIntoABlock) {
    for (const auto& b : GetParam().blocks) addBlock(1, 0, b[0], b[1]);
    step(0);
    hold(vbKeyUp);
    for (int i = 0; i < 120; ++i) {  // up against the step
        update(16);
        overlays.update(game);
    }
    const bool warns = GetParam().warns;
    EXPECT_EQ(overlay().markerStrength, kAimStrength);
    EXPECT_EQ(overlay().markerWarning, warns);
    EXPECT_EQ(overlay().markerCentre.y, 300.0f);  // the step's top either way
    const glm::vec3 ring = overlay().markerCentre;
    hold(vbKeySpace);
    while (game.playerstate != landing) {
        update(16);
        overlays.update(game);
        if (game.playerstate == airborne) {
            EXPECT_EQ(overlay().markerWarning, warns);
        }
    }
    const glm::vec3 landed(position().x, position().y, position().z);
    EXPECT_EQ(insideablock(game, landed), warns);
    EXPECT_EQ(seenplace(game, landed), ring);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WarningRingTest,
    ::testing::Values(StepAhead{"a_step_alone", {{2, 0}}, false},
                      StepAhead{"a_higher_block_behind", {{2, 0}, {3, 0}, {3, 1}}, true},
                      StepAhead{"a_staircase", {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test

// The overlays on top of the game, a frame at a time without a screen: the
// keys that switch them, the shadow placed on the surface below Zeffik, and
// the view following him, smoothed and critically damped.

#include <gtest/gtest.h>

#include "../kept_in_memory.h"
#include "game_fixture.h"
#include "platform/window/key_presses.h"
#include "world/overlays.h"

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

    Overlays overlays;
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
    countkeypress(vbKeyF2);
    countkeypress(vbKeyF4);
    step(16);
    EXPECT_FALSE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    EXPECT_TRUE(overlay().follow);
    // Pressed twice between two frames: off and on again.
    countkeypress(vbKeyF3);
    countkeypress(vbKeyF3);
    countkeypress(vbKeyF2);
    step(16);
    EXPECT_TRUE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    // Presses made before the overlays existed switch nothing.
    countkeypress(vbKeyF3);
    Overlays later;
    later.update(game);
    EXPECT_TRUE(overlay().floor);
    // Nothing of the game changed.
    EXPECT_EQ(game.keystate[vbKeyF2], 0);
}

// The switches are kept for the next game as the player leaves them; a kept
// value that is not a switch is its default.
TEST_F(OverlaysTest, TheSwitchesStartAsKeptAndArePressedIntoTheStore) {
    KeptInMemory kept;
    kept.values = {{kKeptShadow, "false"}, {kKeptFloor, "banana"}, {kKeptFollow, "true"}};
    startoverlays(game);
    step(0);
    EXPECT_FALSE(overlay().shadow);
    EXPECT_TRUE(overlay().floor);
    EXPECT_TRUE(overlay().follow);

    countkeypress(vbKeyF2);
    countkeypress(vbKeyF3);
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
    countkeypress(vbKeyF4);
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

TEST_F(OverlaysTest, FollowingOffGlidesBackToTheCameraFramesOwnPose) {
    step(0);
    countkeypress(vbKeyF4);
    step(16);
    place(800, 0, 0);
    for (int i = 0; i < 60; ++i) step(16);
    countkeypress(vbKeyF4);
    step(16);
    for (int i = 0; i < 60; ++i) {
        step(16);
        EXPECT_GE(overlay().viewShift.x, 0.0f);
    }
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));

    // On again: it starts from where he is now, so the view does not jump.
    countkeypress(vbKeyF4);
    step(16);
    EXPECT_EQ(overlay().viewShift, glm::vec3(0));
}

// A message box holds the loop for seconds; the next frame lands the view on
// its place without swinging past it.
TEST_F(OverlaysTest, ALongFrameDoesNotOvershoot) {
    step(0);
    countkeypress(vbKeyF4);
    step(16);
    place(0, 0, 600);
    step(16);
    step(10000);
    EXPECT_NEAR(overlay().viewShift.z, 600.0f, 0.01f);
}

}  // namespace
}  // namespace zk::test

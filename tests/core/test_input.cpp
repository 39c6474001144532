/*
 * Feeds key and mouse events to the game's handlers and checks what they leave behind. Key events
 * show up in the keystate table; mouse events show up in the camera's position and in lastmousex
 * and lastmousey. A drag has to open with Form_MouseDown, which sets the point the next move is
 * measured from. Each move during the drag then leaves its own rounded position for the one after
 * it, so the order of calls decides every expected number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "game_fixture.h"
#include "platform/runtime/errors.h"
#include "platform/scene/clipper.h"
#include "platform/scene/device.h"
#include "platform/scene/null_render_driver.h"
#include "platform/scene/viewport.h"

namespace zk::test {
namespace {

class Input : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A camera at the origin with the identity pose shows moves in its own axes plainly.
        game.camera->setTransform(glm::mat4(1.0f));
    }
    D3DVECTOR cameraAt() const { return game.camera->GetPosition(game.world.get()); }
};

// A held key is marked -1 and a free one 0. Code 1000 is still inside the table, and the tests
// below take 1001 as the first code past its end.
TEST_F(Input, KeysMarkTheTable) {
    hold(vbKeyUp);
    EXPECT_EQ(game.keystate[vbKeyUp], -1);
    hold(vbKeyUp);  // auto-repeat changes nothing
    EXPECT_EQ(game.keystate[vbKeyUp], -1);
    release(vbKeyUp);
    EXPECT_EQ(game.keystate[vbKeyUp], 0);
    hold(1000);
    EXPECT_EQ(game.keystate[1000], -1);
}

// Every field of the record that a key press could reach.
auto recordOf(const frmZeffik& f) {
    // The tuple holds copies, so it stays as it was while the game runs on. Its pointers compare
    // by identity: a replaced frame or device shows up, a change inside one does not. The key
    // table is compared separately through keyTable.
    return std::tuple(f.lastmousex, f.lastmousey, f.blockcount, f.animframe, f.mouseheld, f.playerstate, f.jumpforward,
                      f.renderer, f.clipper, f.device, f.viewport, f.scene, f.camera, f.lightframe, f.world, f.player,
                      f.light, f.animset, f.deviceheight, f.devicewidth, f.viewportheight, f.viewportwidth, f.vspeed,
                      f.turnrate, f.walkspeed, f.lasttick, f.walkclock, f.stateclock);
}

std::vector<int16_t> keyTable(const frmZeffik& f) { return {f.keystate.begin(), f.keystate.end()}; }

TEST_F(Input, PressOutsideTheTableIsSkipped) {
    // Up is held first so that the table is not all zeros, and a stray press that cleared it would
    // be noticed.
    hold(vbKeyUp);
    const auto keys = keyTable(game);
    const auto record = recordOf(game);
    for (int16_t code : {1001, 1002, -5, 32767}) {
        EXPECT_NO_THROW(hold(code));
        EXPECT_EQ(keyTable(game), keys) << code;
        EXPECT_EQ(recordOf(game), record) << code;
    }
}

// Unlike a press, which is skipped, a release past the end of the table throws.
TEST_F(Input, ReleaseOutsideTheTableIsAnError) { EXPECT_THROW(release(1001), RuntimeError); }

TEST_F(Input, EscapeReleasesTheSceneAndEnds) {
    // The render target as the resize handler makes it.
    game.clipper = DirectDrawCreateClipper(0);
    game.clipper->SetHWnd(0, std::make_shared<NullRenderSurface>());
    game.device = game.renderer->CreateDeviceFromClipper(game.clipper.get(), nullptr, 800, 600);
    game.viewport = game.renderer->CreateViewport(game.device.get(), game.camera.get(), 0, 0, 800, 600);
    // Weak pointers watch the objects without owning them. The null checks below show only that
    // the game let go; expired() shows that no other owner keeps the object alive.
    std::weak_ptr<IDirect3DRMFrame> scene = game.scene;
    std::weak_ptr<IDirectDrawClipper> clipper = game.clipper;
    std::weak_ptr<IDirect3DRMDevice2> device = game.device;
    std::weak_ptr<IDirect3DRMViewport> viewport = game.viewport;
    hold(vbKeyEscape);
    EXPECT_EQ(toolkit.quitstatus(), 0) << "Escape did not end the game";
    EXPECT_EQ(game.world, nullptr);
    EXPECT_EQ(game.scene, nullptr);
    EXPECT_EQ(game.camera, nullptr);
    EXPECT_EQ(game.viewport, nullptr);
    EXPECT_EQ(game.device, nullptr);
    EXPECT_EQ(game.renderer, nullptr);
    EXPECT_EQ(game.clipper, nullptr);
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(viewport.expired());
    EXPECT_TRUE(device.expired());
    EXPECT_TRUE(clipper.expired());
    // Escape leaves no mark in the table, unlike the other keys pressed in these tests.
    EXPECT_EQ(game.keystate[vbKeyEscape], 0);
    EXPECT_NE(game.player, nullptr);  // goes with the end of the program
}

// A left drag moves 5 units sideways for each unit across and 10 forwards for each unit down. From
// the rounded (100, 50) to (104.75, 52) that is 4.75 * 5 = 23.75 in x and 2 * 10 = 20 in z; the
// height stays.
TEST_F(Input, LeftDragSlidesTheCameraInItsOwnAxes) {
    game.Form_MouseDown(1, 0, 100.25f, 50.5f);
    EXPECT_EQ(game.lastmousex, 100);
    EXPECT_EQ(game.lastmousey, 50);  // 50.5 rounds to the even 50
    game.Form_MouseMove(1, 0, 104.75f, 52);
    const D3DVECTOR p = cameraAt();
    EXPECT_FLOAT_EQ(p.x, 23.75f);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, 20);
    EXPECT_EQ(game.lastmousex, 105);
    EXPECT_EQ(game.lastmousey, 52);
}

TEST_F(Input, LeftDragFollowsTheCamerasTurn) {
    game.camera->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, float(M_PI / 2));  // looking along +x
    game.Form_MouseDown(1, 0, 0, 0);
    game.Form_MouseMove(1, 0, 0, 1);  // forwards 10
    EXPECT_NEAR(cameraAt().x, 10, 1e-4);
    EXPECT_NEAR(cameraAt().z, 0, 1e-4);
}

// The press at 10.4 is stored as 10, so the move to 10.6 counts as 0.6 and gives 0.6 * 5 = 3.
// Measured from 10.4 it would give 1.
TEST_F(Input, MovesAreMeasuredFromTheRoundedLastPosition) {
    game.Form_MouseDown(1, 0, 10.4f, 0);
    game.Form_MouseMove(1, 0, 10.6f, 0);
    EXPECT_NEAR(cameraAt().x, 3, 1e-4);
    EXPECT_EQ(game.lastmousex, 11);
}

TEST_F(Input, RightDragOrbitsAboutTheWorldsVerticalAxis) {
    game.camera->SetPosition(game.world.get(), 0, 0, -2000);
    game.Form_MouseDown(2, 0, 200, 80);
    game.Form_MouseMove(2, 0, 210, 95);  // 0.1 rad about (0, -1, 0)
    const D3DVECTOR p = cameraAt();
    EXPECT_NEAR(p.x, 2000 * std::sin(0.1f), 1e-2);
    EXPECT_NEAR(p.z, -2000 * std::cos(0.1f), 1e-2);
    D3DVECTOR dir, up;
    game.camera->GetOrientation(game.world.get(), dir, up);
    EXPECT_NEAR(dir.x, -std::sin(0.1f), 1e-5);  // still facing the origin
    EXPECT_EQ(game.lastmousex, 210);
    EXPECT_EQ(game.lastmousey, 95);
    game.Form_MouseMove(2, 0, 210, 300);  // vertical motion does not turn it
    EXPECT_NEAR(cameraAt().x, p.x, 1e-3);
    EXPECT_EQ(game.lastmousey, 300);
}

// The mask must be exactly 1 or 2 to move the camera; both buttons together (3) do nothing. The
// last move counts from 40, giving 1 * 5 = 5; had the pointer not been tracked, it would count
// from 0 and give 205.
TEST_F(Input, OtherButtonMasksMoveNothingButTrackThePointer) {
    game.Form_MouseDown(1, 0, 0, 0);
    for (int16_t mask : {3, 4, 5, 0}) {
        game.Form_MouseMove(mask, 0, 40, 40);
        EXPECT_EQ(cameraAt().x, 0) << mask;
    }
    EXPECT_EQ(game.lastmousex, 40);
    game.Form_MouseMove(1, 0, 41, 40);  // continues from the current position
    EXPECT_NEAR(cameraAt().x, 5, 1e-4);
}

// The mask passed to a move is not enough by itself: without a press before it, the move neither
// shifts the camera nor updates the last position.
TEST_F(Input, MovesWithNoButtonHeldAreIgnored) {
    game.Form_MouseMove(1, 0, 50, 50);
    EXPECT_EQ(game.lastmousex, 0);
    game.Form_MouseDown(2, 0, 0, 0);
    game.Form_MouseUp(1, 0, 0, 0);  // either button ends the drag
    EXPECT_EQ(game.mouseheld, 0);
    game.Form_MouseMove(2, 0, 50, 50);
    EXPECT_EQ(game.lastmousex, 0);
    EXPECT_EQ(cameraAt().x, 0);
}

// 40000 is above 32767, the largest 16-bit signed value, and the press throws instead of storing a
// wrapped position.
TEST_F(Input, MousePositionBeyondSixteenBitsIsAnError) {
    EXPECT_THROW(game.Form_MouseDown(1, 0, 40000, 0), RuntimeError);
}

}  // namespace
}  // namespace zk::test

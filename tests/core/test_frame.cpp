/*
 * Checks the transform rules of scene frames, then the frame tree the game builds on them. The
 * fixture tests hang small frames under a root, change them with calls that combine before or
 * after the existing transform, and read positions and directions back relative to a chosen frame.
 * The later tests build a whole game's frames, with storeconstants called ahead of buildframes,
 * and check the camera's geometry, the parents and the lights. Angles are in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/frmZeffik.h"
#include "platform/scene/frame.h"
#include "platform/scene/light.h"
#include "platform/scene/renderer.h"

namespace zk {
namespace {

// A tolerance of 0 demands exact equality, used where no rounding is expected; the default leaves
// room for float sines and cosines.
void expectNear(const D3DVECTOR& v, float x, float y, float z, float tolerance = 1e-3f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

class FrameTest : public ::testing::Test {
protected:
    // The order of these members matters: each initializer uses the one declared above it. The
    // test framework builds a new fixture for each test, so no transform carries over.
    std::shared_ptr<IDirect3DRM2> renderer = Direct3DRMCreate();
    std::shared_ptr<IDirect3DRMFrame> root = renderer->CreateFrame(nullptr);
    std::shared_ptr<IDirect3DRMFrame> frame = renderer->CreateFrame(root.get());
};

TEST_F(FrameTest, NewFrameHasTheIdentityTransform) {
    expectNear(frame->GetPosition(root.get()), 0, 0, 0, 0);
    D3DVECTOR dir, up;
    frame->GetOrientation(root.get(), dir, up);
    expectNear(dir, 0, 0, 1, 0);
    expectNear(up, 0, 1, 0, 0);
    EXPECT_TRUE(root->isRoot());
    EXPECT_EQ(frame->GetParent(), root);
    EXPECT_EQ(root->children().size(), 1u);
}

TEST_F(FrameTest, TranslationBeforeFollowsTheFramesOwnAxes) {
    // Turned a quarter to the right, the frame's own +z is the parent's +x.
    frame->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, float(M_PI / 2));
    // The same turn and shift as in the next test, which differs only in the combine mode: here
    // the shift passes through the turn, so 10 along z ends as 10 along x.
    frame->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, 10);
    expectNear(frame->GetPosition(root.get()), 10, 0, 0);
}

TEST_F(FrameTest, TranslationAfterFollowsTheParentsAxes) {
    frame->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, float(M_PI / 2));
    frame->AddTranslation(D3DRMCOMBINE_AFTER, 0, 0, 10);
    expectNear(frame->GetPosition(root.get()), 0, 0, 10);
}

TEST_F(FrameTest, RotationAfterCarriesThePositionAroundTheParentsOrigin) {
    frame->SetPosition(root.get(), 0, 0, 10);
    frame->AddRotation(D3DRMCOMBINE_AFTER, 0, 1, 0, float(M_PI / 2));  // +z turns toward +x
    expectNear(frame->GetPosition(root.get()), 10, 0, 0);
    frame->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, float(M_PI / 2));  // turns in place
    expectNear(frame->GetPosition(root.get()), 10, 0, 0);
}

TEST_F(FrameTest, PositiveAnglesFollowTheLeftHandedConvention) {
    struct Case {
        float ax = 0, ay = 0, az = 0;
        D3DVECTOR turnedAxis;          // which axis is turned
        float ex = 0, ey = 0, ez = 0;  // where it ends after a quarter turn
    };
    const Case cases[] = {
        {1, 0, 0, {0, 1, 0}, 0, 0, 1},  // about +x, +y turns toward +z
        {0, 1, 0, {0, 0, 1}, 1, 0, 0},  // about +y, +z turns toward +x
        {0, 0, 1, {1, 0, 0}, 0, 1, 0},  // about +z, +x turns toward +y
    };
    for (const Case& c : cases) {
        // A new frame for each case, so that turns don't add up. The child sits one unit along the
        // axis to be turned, and its position seen from the root shows where the turn took it.
        auto f = renderer->CreateFrame(root.get());
        auto child = renderer->CreateFrame(f.get());
        child->SetPosition(f.get(), c.turnedAxis.x, c.turnedAxis.y, c.turnedAxis.z);
        f->AddRotation(D3DRMCOMBINE_BEFORE, c.ax, c.ay, c.az, float(M_PI / 2));
        expectNear(child->GetPosition(root.get()), c.ex, c.ey, c.ez);
    }
}

TEST_F(FrameTest, PositionsAreRelativeToTheReferenceGiven) {
    auto other = renderer->CreateFrame(root.get());
    other->SetPosition(root.get(), 100, 0, 0);
    other->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, float(M_PI / 2));
    frame->SetPosition(other.get(), 0, 0, 5);  // 5 ahead of other, which faces +x
    expectNear(frame->GetPosition(root.get()), 105, 0, 0);
    expectNear(frame->GetPosition(other.get()), 0, 0, 5);
    // Placing frame relative to other moved it but did not turn it: its axes are still the root's,
    // so other lies at 100 - 105 = -5 on x, not on z.
    expectNear(other->GetPosition(frame.get()), -5, 0, 0);
}

TEST_F(FrameTest, ScaleBeforeSurvivesSetPosition) {
    auto child = renderer->CreateFrame(frame.get());
    child->SetPosition(frame.get(), 1, 1, 1);
    frame->AddScale(D3DRMCOMBINE_BEFORE, 3, 3, 3);
    frame->SetPosition(root.get(), 600, -60, 0);
    expectNear(frame->GetPosition(root.get()), 600, -60, 0);
    // The child's offset of 1 is scaled to 3 and added to the new position: 600 + 3, -60 + 3, 0 +
    // 3. Had SetPosition reset the scale, this would be 601, -59, 1.
    expectNear(child->GetPosition(root.get()), 603, -57, 3);
}

TEST_F(FrameTest, SetOrientationPointsTheZAxisAlongTheDirection) {
    frame->SetPosition(root.get(), 7, 8, 9);
    frame->SetOrientation(root.get(), 1, -1, -0.5f, 0, 1, 0);
    D3DVECTOR dir, up;
    frame->GetOrientation(root.get(), dir, up);
    // The direction given has length sqrt(1 + 1 + 0.25) = 1.5 and comes back as a unit vector. The
    // up given is not perpendicular to it, so the next checks ask only for a right angle and an
    // upward side.
    expectNear(dir, 1 / 1.5f, -1 / 1.5f, -0.5f / 1.5f);
    EXPECT_NEAR(dir.x * up.x + dir.y * up.y + dir.z * up.z, 0, 1e-5);
    EXPECT_GT(up.y, 0);
    expectNear(frame->GetPosition(root.get()), 7, 8, 9);
}

TEST_F(FrameTest, ReleasingTheLastReferenceFreesTheFrame) {
    // The returned shared pointer dies with this statement, leaving the parent as the owner.
    std::weak_ptr<IDirect3DRMFrame> child = renderer->CreateFrame(frame.get());
    EXPECT_FALSE(child.expired());  // held by its parent
    // The locked pointer keeps the child alive until the call is over, so expiry can only be
    // checked in the next statement.
    frame->DeleteChild(child.lock().get());
    EXPECT_TRUE(child.expired());
}

// The camera after the load handler: lifted 0.2 rad around the world's x axis.
TEST(SceneFrames, CameraLooksDownAtTheWorldOrigin) {
    Window launcher;
    GameFiles files;
    frmZeffik game(launcher, files);
    game.storeconstants();
    game.buildframes();
    const D3DVECTOR p = game.camera->GetPosition(game.world.get());
    // A distance of 2000 turned by 0.2 rad: 2000 * sin 0.2 = 397.3 up and 2000 * cos 0.2 = 1960.1
    // back.
    expectNear(p, 0, 397.3f, -1960.1f, 0.1f);
    D3DVECTOR dir, up;
    game.camera->GetOrientation(game.world.get(), dir, up);
    expectNear(dir, 0, -0.199f, 0.980f);
    expectNear(up, 0, std::cos(0.2f), std::sin(0.2f));
    // The origin is straight ahead: it lies on the line of sight.
    const float t = -(p.x * dir.x + p.y * dir.y + p.z * dir.z);
    expectNear({p.x + t * dir.x, p.y + t * dir.y, p.z + t * dir.z}, 0, 0, 0, 0.05f);
    // And so the origin in camera coordinates is on its z axis.
    auto origin = game.renderer->CreateFrame(game.world.get());
    const D3DVECTOR seen = origin->GetPosition(game.camera.get());
    expectNear(seen, 0, 0, 2000, 0.05f);
}

TEST(SceneFrames, HierarchyAndLights) {
    Window launcher;
    GameFiles files;
    frmZeffik game(launcher, files);
    game.storeconstants();
    game.buildframes();
    EXPECT_TRUE(game.scene->isRoot());
    EXPECT_EQ(game.world->GetParent(), game.scene);
    for (const auto& f : {game.camera, game.lightframe, game.player}) EXPECT_EQ(f->GetParent(), game.world);
    EXPECT_EQ(game.light, nullptr);
    // An assertion that stops the test, since the next line indexes the first light.
    ASSERT_EQ(game.lightframe->lights().size(), 1u);
    const auto& sun = *game.lightframe->lights()[0];
    EXPECT_EQ(sun.type(), D3DRMLIGHT_DIRECTIONAL);
    EXPECT_EQ(sun.red(), 0.5f);
    EXPECT_EQ(sun.green(), 1.0f);
    EXPECT_EQ(sun.blue(), 0.0f);
    ASSERT_EQ(game.scene->lights().size(), 1u);
    EXPECT_EQ(game.scene->lights()[0]->type(), D3DRMLIGHT_AMBIENT);
    EXPECT_EQ(game.scene->lights()[0]->red(), 0.3f);
    expectNear(game.player->GetPosition(game.world.get()), 0, 0, 0, 0);
}

}  // namespace
}  // namespace zk

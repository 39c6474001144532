// The animation set reading tests/world/data/model.x under a parent frame: the
// file's frames and meshes, and its first animation set posing them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include "model_test_support.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"

namespace zk::test {
namespace {

std::shared_ptr<IDirect3DRMFrame> child(const IDirect3DRMFrame& frame, const std::string& name) {
    for (const auto& c : frame.children())
        if (c->name() == name) return c;
    return nullptr;
}

// The transform the game's own calls make: a turn about axis, then a move.
glm::mat4 turnedAndMoved(const glm::vec3& axis, float degrees, const glm::vec3& position) {
    auto frame = IDirect3DRMFrame::create(nullptr);
    if (degrees != 0.0f) frame->AddRotation(D3DRMCOMBINE_REPLACE, axis.x, axis.y, axis.z, glm::radians(degrees));
    frame->AddTranslation(D3DRMCOMBINE_AFTER, position.x, position.y, position.z);
    return frame->transform();
}

class AnimationSetModel : public ::testing::Test {
protected:
    void SetUp() override {
        set.Load(dataFile("model.x"), player.get());
        body = child(*player, "Body");
        hat = child(*player, "Hat");
        ASSERT_TRUE(body && hat);
        leg = child(*body, "Leg");
        ASSERT_TRUE(leg);
    }

    std::shared_ptr<IDirect3DRMFrame> player = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    std::shared_ptr<IDirect3DRMFrame> body, hat, leg;
};

TEST_F(AnimationSetModel, CreatesTheFilesFramesUnderTheParent) {
    ASSERT_EQ(player->children().size(), 2u);
    EXPECT_EQ(player->children()[0], body);
    EXPECT_EQ(player->children()[1], hat);
    EXPECT_EQ(body->children().size(), 1u);
    EXPECT_TRUE(leg->children().empty());
    EXPECT_EQ(body->GetParent(), player);
    EXPECT_EQ(leg->GetParent(), body);
}

TEST_F(AnimationSetModel, FramesStartWithTheFilesTransforms) {
    EXPECT_TRUE(near(body->transform(), turnedAndMoved({0, 1, 0}, 0, {10, 20, 30})));
    EXPECT_TRUE(near(leg->transform(), turnedAndMoved({0, 1, 0}, 90, {0, -5, 0})));
    EXPECT_TRUE(near(hat->transform(), turnedAndMoved({0, 1, 0}, 0, {0, 8, 0})));
}

// Each frame carries its own meshes, in its own coordinates.
TEST_F(AnimationSetModel, FramesCarryTheirMeshesUnmoved) {
    ASSERT_EQ(body->visuals().size(), 1u);
    EXPECT_EQ(body->visuals()[0]->parts().size(), 2u);
    ASSERT_EQ(leg->visuals().size(), 1u);
    const IDirect3DRMMeshBuilder& legMesh = *leg->visuals()[0];
    ASSERT_EQ(legMesh.vertices().size(), 3u);
    EXPECT_TRUE(near(legMesh.vertices()[1].position, glm::vec3(0.5f, -1.0f, 0.0f)));
    EXPECT_TRUE(near(legMesh.vertices()[1].normal, glm::vec3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(near(legMesh.parts()[0].material.diffuse, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    ASSERT_EQ(hat->visuals().size(), 1u);
    EXPECT_TRUE(player->visuals().empty());
}

// Leg: rotation keys about x of 0 degrees at 0, 90 at 10 and 0 at 20, position
// keys (0, -5, 0) at 0 and (0, -5, 4) at 20. Its own 90-degree turn about y is
// replaced by the keys'.
struct LegPose {
    float time;
    float degrees;  // about +x, +y toward +z
    float z;
};

class LegPoses : public AnimationSetModel, public ::testing::WithParamInterface<LegPose> {};

TEST_P(LegPoses, SlerpsRotationsAndMovesLinearlyClampingOutsideTheKeys) {
    const LegPose pose = GetParam();
    set.SetTime(pose.time);
    EXPECT_FLOAT_EQ(set.time(), pose.time);
    EXPECT_TRUE(near(leg->transform(), turnedAndMoved({1, 0, 0}, pose.degrees, {0, -5, pose.z})));
}

INSTANTIATE_TEST_SUITE_P(Times, LegPoses,
                         ::testing::Values(LegPose{-18, 0, 0}, LegPose{0, 0, 0}, LegPose{2.5f, 22.5f, 0.5f},
                                           LegPose{5, 45, 1}, LegPose{10, 90, 2}, LegPose{15, 45, 3}, LegPose{20, 0, 4},
                                           LegPose{59, 0, 4}),
                         [](const ::testing::TestParamInfo<LegPose>& info) {
                             const long tenths = std::lround(info.param.time * 10);
                             return std::string(tenths < 0 ? "Minus" : "") + std::to_string(std::labs(tenths) / 10) +
                                    "_" + std::to_string(std::labs(tenths) % 10);
                         });

// Body has position keys only: (10, 20, 30) at 0 and (10, 24, 30) at 40; its
// rotation and scale stay those of its own transform.
TEST_F(AnimationSetModel, KindsWithoutKeysKeepTheFramesOwnValues) {
    set.SetTime(10);
    EXPECT_TRUE(near(body->transform(), turnedAndMoved({0, 1, 0}, 0, {10, 21, 30})));
    set.SetTime(-18);
    EXPECT_TRUE(near(body->transform(), turnedAndMoved({0, 1, 0}, 0, {10, 20, 30})));
    set.SetTime(59);
    EXPECT_TRUE(near(body->transform(), turnedAndMoved({0, 1, 0}, 0, {10, 24, 30})));
}

// Hat has matrix keys: moved to (0, 10, 0) at 5; turned 90 degrees about z
// (+x toward +y) and moved to (0, 12, 0) at 15. Between keys the matrices mix
// number by number.
TEST_F(AnimationSetModel, MatrixKeysMixLinearly) {
    const glm::mat4 first = turnedAndMoved({0, 0, 1}, 0, {0, 10, 0});
    const glm::mat4 last = turnedAndMoved({0, 0, 1}, 90, {0, 12, 0});
    EXPECT_TRUE(near(last[0], glm::vec4(0, 1, 0, 0)));
    set.SetTime(-18);
    EXPECT_TRUE(near(hat->transform(), first));
    set.SetTime(5);
    EXPECT_TRUE(near(hat->transform(), first));
    set.SetTime(7.5f);
    EXPECT_TRUE(near(hat->transform(), first * 0.75f + last * 0.25f));
    set.SetTime(10);
    EXPECT_TRUE(near(hat->transform(), first * 0.5f + last * 0.5f));
    set.SetTime(59);
    EXPECT_TRUE(near(hat->transform(), last));
}

// The file's second set, Jump, turns Leg 180 degrees about z at 0.
TEST_F(AnimationSetModel, PosesWithTheFirstAnimationSetOnly) {
    set.SetTime(0);
    EXPECT_TRUE(near(leg->transform(), turnedAndMoved({1, 0, 0}, 0, {0, -5, 0})));
}

TEST(AnimationSet, AFileWithoutAnimationSetIsRefusedAndAddsNothing) {
    auto parent = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    const std::string path = dataFile("no_animation.x");
    EXPECT_TRUE(raises([&] { set.Load(path, parent.get()); }, ErrorKind::PlatformFailure, {path, "no animation set"}));
    EXPECT_TRUE(parent->children().empty());
}

TEST(AnimationSet, MissingFileIsFileNotFoundNamingIt) {
    auto parent = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    const std::string path = dataFile("no_such_zeffik.x");
    EXPECT_TRUE(raises([&] { set.Load(path, parent.get()); }, ErrorKind::FileNotFound, {path}));
    EXPECT_TRUE(parent->children().empty());
}

TEST(AnimationSet, AnAnimationOfAFrameTheFileDoesNotHoldIsRefused) {
    auto parent = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    const std::string text =
        "xof 0303txt 0032\n"
        "Frame Arm { }\n"
        "AnimationSet Wave { Animation { { Hand } AnimationKey { 2; 1; 0;3;1.0,2.0,3.0;;; } } }\n";
    EXPECT_TRUE(raises([&] { set.LoadFromMemory(text, "wave.x", parent.get()); }, ErrorKind::PlatformFailure,
                       {"wave.x", "\"Hand\""}));
    EXPECT_TRUE(parent->children().empty());
}

// An empty first set is still the first set: nothing is animated.
TEST(AnimationSet, AnEmptyFirstSetAnimatesNothing) {
    auto parent = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    const std::string text =
        "xof 0303txt 0032\n"
        "Frame Arm { }\n"
        "AnimationSet Rest { }\n"
        "AnimationSet Wave { Animation { { Arm } AnimationKey { 2; 1; 0;3;1.0,2.0,3.0;;; } } }\n";
    set.LoadFromMemory(text, "rest.x", parent.get());
    ASSERT_EQ(parent->children().size(), 1u);
    set.SetTime(0);
    EXPECT_TRUE(near(parent->children()[0]->transform(), glm::mat4(1.0f)));
}

TEST(AnimationSet, NeedsAParentFrame) {
    IDirect3DRMAnimationSet set;
    EXPECT_TRUE(
        raises([&] { set.Load(dataFile("model.x"), nullptr); }, ErrorKind::PlatformFailure, {"model.x", "parent"}));
}

}  // namespace
}  // namespace zk::test

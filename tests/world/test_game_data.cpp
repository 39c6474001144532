// The game's own data files, as the data generator makes them: Zeffik's model
// and moves, the block meshes and the block textures.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/mat3x3.hpp>

#include "game/block_types.h"
#include "model_test_support.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/texture.h"

namespace zk::test {
namespace {

std::string gameFile(const std::string& name) { return std::string(ZEFFIK_GAME_DIR) + "/" + name; }

std::shared_ptr<IDirect3DRMFrame> find(const IDirect3DRMFrame& frame, const std::string& name) {
    for (const auto& c : frame.children()) {
        if (c->name() == name) return c;
        if (auto found = find(*c, name)) return found;
    }
    return nullptr;
}

bool finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

const char* const kParts[] = {"Hips",      "Torso",     "Head",      "Antenna", "UpperArmL", "LowerArmL", "UpperArmR",
                              "LowerArmR", "UpperLegL", "LowerLegL", "FootL",   "UpperLegR", "LowerLegR", "FootR"};

TEST(GameData, ZeffikHasEveryPartWithItsMesh) {
    auto player = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    set.Load(gameFile("zeffik.x"), player.get());
    ASSERT_EQ(player->children().size(), 1u);
    EXPECT_EQ(player->children()[0]->name(), "Zeffik");
    for (const char* name : kParts) {
        const auto part = find(*player, name);
        ASSERT_TRUE(part) << name;
        ASSERT_EQ(part->visuals().size(), 1u) << name;
        EXPECT_FALSE(part->visuals()[0]->parts().empty()) << name;
    }
}

// Zeffik's frames stand in his pose at time 0, so the keys at 0 give every
// frame its own transform back.
TEST(GameData, ZeffiksKeysAtZeroAreHisFramesOwnTransforms) {
    auto player = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    set.Load(gameFile("zeffik.x"), player.get());
    std::vector<glm::mat4> own;
    for (const char* name : kParts) own.push_back(find(*player, name)->transform());
    set.SetTime(0);
    int turned = 0;
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const glm::mat4& posed = find(*player, kParts[i])->transform();
        EXPECT_TRUE(near(posed, own[i], 1e-4f)) << kParts[i];
        if (!near(glm::mat4(glm::mat3(posed)), glm::mat4(1.0f), 1e-3f)) ++turned;
    }
    // Not a check of identities only: some parts stand turned.
    EXPECT_GT(turned, 0);
}

// Every part is posed at every time the game asks for, -18 to 59.
TEST(GameData, ZeffikIsPosedAtEveryFrameTheGameShows) {
    auto player = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    set.Load(gameFile("zeffik.x"), player.get());
    for (int time = -18; time <= 59; ++time) {
        set.SetTime(float(time));
        for (const char* name : kParts) {
            const auto part = find(*player, name);
            ASSERT_TRUE(part && finite(part->transform())) << name << " at " << time;
            // The keys turn and move the parts, they do not stretch them.
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(glm::length(glm::vec3(part->transform()[axis])), 1.0f, 1e-4f) << name << " at " << time;
        }
    }
}

// Frames 5 and 15 are half a jog apart: each leg has swung the other way.
TEST(GameData, ZeffiksLegsSwingWhileHeWalks) {
    auto player = IDirect3DRMFrame::create(nullptr);
    IDirect3DRMAnimationSet set;
    set.Load(gameFile("zeffik.x"), player.get());
    for (const char* name : {"UpperLegL", "UpperLegR", "UpperArmL"}) {
        const auto part = find(*player, name);
        ASSERT_TRUE(part) << name;
        set.SetTime(5);
        const glm::mat3 at5(part->transform());
        set.SetTime(15);
        const glm::mat3 at15(part->transform());
        EXPECT_FALSE(near(glm::mat4(at5), glm::mat4(at15), 0.05f)) << name << " does not move";
    }
    // Before the first key he stands as at 0; after the last, as at 60.
    const auto foot = find(*player, "FootL");
    set.SetTime(0);
    const glm::mat4 standing = foot->transform();
    set.SetTime(-18);
    EXPECT_TRUE(near(foot->transform(), standing));
}

TEST(GameData, EveryBlockMeshLoads) {
    for (int type = 0; type <= kLastBlockType; ++type) {
        IDirect3DRMMeshBuilder mesh;
        mesh.Load(gameFile(blockmeshfile(type)), nullptr, D3DRMLOAD_INSTANCEBYREFERENCE);
        EXPECT_FALSE(mesh.parts().empty()) << type;
        EXPECT_FALSE(mesh.vertices().empty()) << type;
    }
}

TEST(GameData, EveryBlockTextureLoads) {
    for (int n = kFirstTexturedType; n <= kLastBlockType; ++n) {
        IDirect3DRMTexture texture(gameFile(blocktexturefile(n)));
        EXPECT_GT(texture.width(), 0) << n;
        EXPECT_GT(texture.height(), 0) << n;
    }
}

}  // namespace
}  // namespace zk::test

// The block meshes and Zeffik's model, read back with Assimp.
//
// Assimp turns the files' left-handed axes into right-handed ones (z
// negated, winding reversed) and reads rotation keys as the inverse turn (it
// negates w). Our files key the turn itself, the same way as their frame
// matrices, so the checks below undo that before posing the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "game/block_types.h"

namespace zk::test {
namespace {

std::string gameFile(const std::string& name) { return std::string(ZEFFIK_GAME_DIR) + "/" + name; }

glm::vec3 vec(const aiVector3D& v) { return {v.x, v.y, v.z}; }

glm::mat4 mat(const aiMatrix4x4& m) {
    glm::mat4 g;
    // Assimp indexes by row and then column, glm by column and then row, so the indices swap. The
    // translation, in Assimp's last column, lands in g[3], where localAt also puts it.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) g[c][r] = m[r][c];
    return g;
}

// ---- Blocks ----

class BlockMesh : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // With 0 no post-processing step is asked for, so corners are not merged and faces are not
        // split before they are counted. The importer owns the scene, so scene and mesh are valid
        // only as long as it lives.
        scene = importer.ReadFile(gameFile(blockmeshfile(GetParam())), 0);
        ASSERT_NE(scene, nullptr) << importer.GetErrorString();
        ASSERT_EQ(scene->mNumMeshes, 1u);
        mesh = scene->mMeshes[0];
    }
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
    const aiMesh* mesh = nullptr;
};

TEST_P(BlockMesh, IsACubeThatFillsItsGridCellScaledByThree) {
    // Assimp gives every face corner a vertex of its own; the file's own
    // vertices are the distinct corners, 4 per face with its normal and
    // texture coordinate.
    std::set<std::array<float, 8>> corners;
    // The 12 triangles bring 36 corners. Those that agree in position, normal and texture
    // coordinate fall together in the set, which leaves 4 for each of the 6 sides, 24 in all. A
    // corner of the cube counts three times because its three sides have different normals.
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        const aiVector3D &p = mesh->mVertices[i], &n = mesh->mNormals[i], &uv = mesh->mTextureCoords[0][i];
        corners.insert({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    EXPECT_EQ(corners.size(), 24u);
    EXPECT_EQ(mesh->mNumFaces, 12u);
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        lo = glm::min(lo, vec(mesh->mVertices[i]));
        hi = glm::max(hi, vec(mesh->mVertices[i]));
    }
    // Scaled by 3 at 300 h - 60, it spans 300 h to 300 h + 300, 300 across.
    EXPECT_FLOAT_EQ(lo.x, -50);
    EXPECT_FLOAT_EQ(hi.x, 50);
    // The box does not start at 0 because the placing offset is taken off after scaling: 20 * 3 -
    // 60 = 0 and 120 * 3 - 60 = 300 for height 0.
    EXPECT_FLOAT_EQ(lo.y, 20);
    EXPECT_FLOAT_EQ(hi.y, 120);
    EXPECT_FLOAT_EQ(lo.z, -50);
    EXPECT_FLOAT_EQ(hi.z, 50);
}

TEST_P(BlockMesh, EveryFaceFacesOutAndShowsTheWholeTexture) {
    ASSERT_TRUE(mesh->HasNormals());
    ASSERT_TRUE(mesh->HasTextureCoords(0));
    const glm::vec3 centre(0, 70, 0);
    std::map<std::tuple<int, int, int>, std::pair<glm::vec2, glm::vec2>> uvRange;  // per normal: min, max
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        ASSERT_EQ(face.mNumIndices, 3u);
        const glm::vec3 a = vec(mesh->mVertices[face.mIndices[0]]), b = vec(mesh->mVertices[face.mIndices[1]]),
                        c = vec(mesh->mVertices[face.mIndices[2]]);
        const glm::vec3 normal = vec(mesh->mNormals[face.mIndices[0]]);
        // Counter-clockwise here is clockwise in the file.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0) << "face " << f << " is wound backwards";
        EXPECT_GT(glm::dot((a + b + c) / 3.0f - centre, normal), 0) << "face " << f << " faces inward";
        const auto key =
            std::make_tuple(int(std::lround(normal.x)), int(std::lround(normal.y)), int(std::lround(normal.z)));
        auto [it, added] = uvRange.try_emplace(key, glm::vec2(2), glm::vec2(-1));
        for (unsigned k = 0; k < 3; ++k) {
            const glm::vec2 uv(mesh->mTextureCoords[0][face.mIndices[k]].x,
                               mesh->mTextureCoords[0][face.mIndices[k]].y);
            it->second.first = glm::min(it->second.first, uv);
            it->second.second = glm::max(it->second.second, uv);
        }
    }
    EXPECT_EQ(uvRange.size(), 6u);
    for (const auto& [normal, range] : uvRange) {
        EXPECT_EQ(range.first, glm::vec2(0, 0));
        EXPECT_EQ(range.second, glm::vec2(1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Types, BlockMesh, testing::Range(0, kLastBlockType + 1));

TEST(BlockMeshes, UntexturedTypeHasAColourOfItsOwn) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(gameFile("zefbox0.x"), 0);
    ASSERT_NE(scene, nullptr);
    aiColor3D diffuse;
    ASSERT_EQ(scene->mMaterials[scene->mMeshes[0]->mMaterialIndex]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse),
              aiReturn_SUCCESS);
    EXPECT_GT(std::max({diffuse.r, diffuse.g, diffuse.b}) - std::min({diffuse.r, diffuse.g, diffuse.b}), 0.2f);
}

// Each block glows by itself as its role does: a radioactive block faintly
// red, a win block gold, a plain one with no colour of its own.
TEST_P(BlockMesh, GlowsAsItsRoleDoes) {
    aiColor3D glow;
    ASSERT_EQ(scene->mMaterials[mesh->mMaterialIndex]->Get(AI_MATKEY_COLOR_EMISSIVE, glow), aiReturn_SUCCESS);
    const int16_t type = int16_t(GetParam());
    switch (blockrole(type)) {
    case BlockRole::radioactive:
        EXPECT_GT(glow.r, glow.g + 0.2f);
        EXPECT_GT(glow.r, glow.b + 0.2f);
        break;
    case BlockRole::win:
        EXPECT_GT(glow.r, glow.b + 0.2f);
        EXPECT_GT(glow.g, glow.b + 0.15f);
        break;
    case BlockRole::plain:
        if (type >= kFirstTexturedType) {
            EXPECT_EQ(glow.r, glow.g);
            EXPECT_EQ(glow.g, glow.b);
        }
        break;
    }
}

// ---- Zeffik ----

class ZeffikModel : public testing::Test {
protected:
    // The model is read once and shared by all tests of the suite, which only look at it.
    // Resetting the importer at the end frees the scene too, so nothing may use it after that.
    static void SetUpTestSuite() {
        importer = std::make_unique<Assimp::Importer>();
        scene = importer->ReadFile(gameFile("zeffik.x"), 0);
    }
    static void TearDownTestSuite() { importer.reset(); }
    void SetUp() override { ASSERT_NE(scene, nullptr) << importer->GetErrorString(); }

    // A channel belongs to a node by name alone. Only the first animation is searched, and nullptr
    // means that the node has no keys in it.
    static const aiNodeAnim* channel(const aiNode* node) {
        const aiAnimation* a = scene->mAnimations[0];
        for (unsigned i = 0; i < a->mNumChannels; ++i)
            if (a->mChannels[i]->mNodeName == node->mName) return a->mChannels[i];
        return nullptr;
    }

    // The key at time, or nullptr.
    template <typename Key>
    static const Key* keyAt(const Key* keys, unsigned count, int time) {
        // Times are compared exactly and nothing is interpolated, so a key at 3.5 is found for
        // neither 3 nor 4.
        for (unsigned i = 0; i < count; ++i)
            if (keys[i].mTime == time) return &keys[i];
        return nullptr;
    }

    static glm::quat rotationAt(const aiNodeAnim* ch, int time) {
        const aiQuatKey* k = keyAt(ch->mRotationKeys, ch->mNumRotationKeys, time);
        // glm takes w first. Negating only w gives the inverse turn, because (-w, x, y, z) and (w,
        // -x, -y, -z) stand for the same rotation. A missing key becomes no turn at all, so the
        // test of the keys has to catch gaps.
        return k ? glm::quat(-k->mValue.w, k->mValue.x, k->mValue.y, k->mValue.z) : glm::quat(1, 0, 0, 0);
    }
    static glm::vec3 positionAt(const aiNodeAnim* ch, int time) {
        const aiVectorKey* k = keyAt(ch->mPositionKeys, ch->mNumPositionKeys, time);
        return k ? vec(k->mValue) : glm::vec3(0);
    }

    static glm::mat4 localAt(const aiNode* node, int time) {
        // Keys replace the node's own matrix instead of adding to it; the matrix counts only for
        // nodes without a channel. The rotation fills the upper part and the position goes into
        // the last column, so a part turns about its own origin before it is moved.
        const aiNodeAnim* ch = channel(node);
        if (!ch) return mat(node->mTransformation);
        glm::mat4 m = glm::mat4_cast(rotationAt(ch, time));
        m[3] = glm::vec4(positionAt(ch, time), 1);
        return m;
    }

    // Lowest and highest corner of everything at time, in the game's axes.
    struct Bounds {
        glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    };
    static void grow(Bounds& b, const aiNode* node, const glm::mat4& parent, int time) {
        // The parent's pose comes first in the product, so a part attached to another follows it
        // through the whole tree.
        const glm::mat4 m = parent * localAt(node, time);
        for (unsigned k = 0; k < node->mNumMeshes; ++k) {
            const aiMesh* mesh = scene->mMeshes[node->mMeshes[k]];
            for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
                glm::vec3 p(m * glm::vec4(vec(mesh->mVertices[i]), 1));
                // Flipped only once the point is fully posed, as the matrices above it work in
                // Assimp's right-handed axes.
                p.z = -p.z;
                b.lo = glm::min(b.lo, p);
                b.hi = glm::max(b.hi, p);
            }
        }
        for (unsigned c = 0; c < node->mNumChildren; ++c) grow(b, node->mChildren[c], m, time);
    }
    static Bounds boundsAt(int time) {
        Bounds b;
        grow(b, scene->mRootNode, glm::mat4(1), time);
        return b;
    }

    static void animatedNodes(const aiNode* node, std::vector<const aiNode*>& out) {
        // Nodes are picked by having a mesh, not by having a channel, so a visible part left
        // without animation is still listed and can be reported.
        if (node->mNumMeshes > 0) out.push_back(node);
        for (unsigned c = 0; c < node->mNumChildren; ++c) animatedNodes(node->mChildren[c], out);
    }

    static inline std::unique_ptr<Assimp::Importer> importer;
    static inline const aiScene* scene = nullptr;
};

TEST_F(ZeffikModel, KeysRotationAndPositionOfEveryPartAtEveryFrameFrom0To60) {
    // Needed before any call to channel(), which reads the first animation without checking that
    // there is one.
    ASSERT_EQ(scene->mNumAnimations, 1u);
    std::vector<const aiNode*> parts;
    animatedNodes(scene->mRootNode, parts);
    EXPECT_GE(parts.size(), 6u);  // head, body, two arms, two legs at least
    for (const aiNode* part : parts) {
        const aiNodeAnim* ch = channel(part);
        ASSERT_NE(ch, nullptr) << part->mName.C_Str() << " is not animated";
        for (int t = 0; t <= 60; ++t) {
            EXPECT_NE(keyAt(ch->mRotationKeys, ch->mNumRotationKeys, t), nullptr) << part->mName.C_Str() << " t=" << t;
            EXPECT_NE(keyAt(ch->mPositionKeys, ch->mNumPositionKeys, t), nullptr) << part->mName.C_Str() << " t=" << t;
        }
        // The loop proves that 0 to 60 are there; this makes sure that the list does not run on
        // past 60.
        EXPECT_EQ(ch->mRotationKeys[ch->mNumRotationKeys - 1].mTime, 60);
    }
}

TEST_F(ZeffikModel, FirstKeysAreTheFramesOwnPose) {
    std::vector<const aiNode*> parts;
    animatedNodes(scene->mRootNode, parts);
    for (const aiNode* part : parts) {
        // Both matrices are in Assimp's axes, so they can be compared entry by entry without
        // flipping z.
        const glm::mat4 keyed = localAt(part, 0), own = mat(part->mTransformation);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(keyed[c][r], own[c][r], 1e-3) << part->mName.C_Str();
    }
}

TEST_F(ZeffikModel, StandsAbout250TallOnTheOriginFacingPlusZ) {
    const Bounds b = boundsAt(0);
    EXPECT_NEAR(b.lo.y, 0, 0.5);
    EXPECT_GE(b.hi.y, 235);
    EXPECT_LE(b.hi.y, 265);
    EXPECT_NEAR((b.lo.x + b.hi.x) / 2, 0, 5);
    // The nose and the cap's brim stick out in front, the backpack less so behind.
    EXPECT_GT(b.hi.z, -b.lo.z);
}

TEST_F(ZeffikModel, FeetStayOnTheGroundInEveryStandingFrame) {
    // 26 to 35 are in the air; in the jog (1 to 20) both feet leave the
    // ground a little between strides; every other frame stands on it.
    float lowestInJog = std::numeric_limits<float>::max();
    // Each frame poses the whole model again, so the lowest point may belong to any part, not only
    // to a foot.
    for (int t = 0; t <= 60; ++t) {
        const Bounds b = boundsAt(t);
        if (t >= 26 && t <= 35) {
            EXPECT_GT(b.lo.y, -10) << "t=" << t;
        } else if (t >= 1 && t <= 20) {
            EXPECT_GT(b.lo.y, -2) << "t=" << t;
            EXPECT_LT(b.lo.y, 15) << "t=" << t;
            // Each jog frame may hover by up to 15, so a jog floating throughout would pass frame
            // by frame. The lowest value over all of them, checked after the loop, has to touch
            // the ground.
            lowestInJog = std::min(lowestInJog, b.lo.y);
        } else {
            EXPECT_NEAR(b.lo.y, 0, 2) << "t=" << t;
        }
    }
    EXPECT_NEAR(lowestInJog, 0, 2);
}

TEST_F(ZeffikModel, JogLoopsFromFrame20BackTo1) {
    // The step from 20 to 1 is no bigger than the biggest step within the jog.
    std::vector<const aiNode*> parts;
    animatedNodes(scene->mRootNode, parts);
    for (const aiNode* part : parts) {
        const aiNodeAnim* ch = channel(part);
        // The dot product of two unit quaternions is the cosine of half the angle between them: 90
        // degrees apart gives 0.7071, whose arc cosine doubled is 1.5708. The absolute value is
        // taken because q and -q are the same turn, and the cap at 1 keeps a rounding error from
        // making acos return NaN.
        auto turnBetween = [&](int a, int b) {
            return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(rotationAt(ch, a), rotationAt(ch, b)))));
        };
        auto moveBetween = [&](int a, int b) { return glm::distance(positionAt(ch, a), positionAt(ch, b)); };
        float biggestTurn = 0, biggestMove = 0;
        // The last step measured is 19 to 20, so the step back to 1 is judged against the others
        // and not against itself.
        for (int t = 1; t < 20; ++t) {
            biggestTurn = std::max(biggestTurn, turnBetween(t, t + 1));
            biggestMove = std::max(biggestMove, moveBetween(t, t + 1));
        }
        // The small allowance covers rounding, above all for a part that hardly moves, whose
        // biggest step is near 0.
        EXPECT_LE(turnBetween(20, 1), biggestTurn + 1e-3f) << part->mName.C_Str();
        EXPECT_LE(moveBetween(20, 1), biggestMove + 1e-3f) << part->mName.C_Str();
    }
}

}  // namespace
}  // namespace zk::test

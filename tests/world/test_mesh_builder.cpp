// The mesh builder reading tests/world/data/model.x: every mesh of the file,
// moved by its frames into the file's coordinates, with the file's own numbers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>

#include <QTemporaryDir>

#include "model_test_support.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/renderer.h"

namespace zk::test {
namespace {

class MeshBuilderModel : public ::testing::Test {
protected:
    void SetUp() override { mesh.Load(dataFile("model.x"), nullptr, D3DRMLOAD_INSTANCEBYREFERENCE); }

    const MeshVertex& corner(std::size_t part, std::size_t triangle, std::size_t k) const {
        return mesh.vertices().at(mesh.parts().at(part).indices.at(triangle * 3 + k));
    }

    IDirect3DRMMeshBuilder mesh;
};

// One part per material, in the file's order: Body's Red quad and Blue
// triangle, Leg's Green triangle, Hat's Yellow triangle.
TEST_F(MeshBuilderModel, HasOnePartPerMaterialWithTheFilesColours) {
    ASSERT_EQ(mesh.parts().size(), 4u);
    const MeshMaterial& red = mesh.parts()[0].material;
    EXPECT_TRUE(near(red.diffuse, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f)));
    EXPECT_FLOAT_EQ(red.power, 20.0f);
    EXPECT_TRUE(near(red.specular, glm::vec3(0.25f, 0.5f, 0.75f)));
    EXPECT_TRUE(near(red.emissive, glm::vec3(0.125f, 0.0f, 0.0f)));
    const MeshMaterial& blue = mesh.parts()[1].material;
    EXPECT_TRUE(near(blue.diffuse, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_FLOAT_EQ(blue.power, 0.0f);
    EXPECT_TRUE(near(blue.emissive, glm::vec3(0.0f, 0.0f, 0.25f)));
    EXPECT_TRUE(near(mesh.parts()[2].material.diffuse, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_FLOAT_EQ(mesh.parts()[2].material.power, 5.0f);
    EXPECT_TRUE(near(mesh.parts()[3].material.diffuse, glm::vec4(1.0f, 1.0f, 0.0f, 1.0f)));
    EXPECT_EQ(mesh.parts()[0].indices.size(), 6u);  // the quad, split in two
    for (std::size_t p = 1; p < 4; ++p) EXPECT_EQ(mesh.parts()[p].indices.size(), 3u);
}

// Body's triangle and quad, moved by Body's (10, 20, 30): corners in the file's
// order, the quad split along its first corner.
TEST_F(MeshBuilderModel, KeepsTheFilesPositionsAndCornerOrder) {
    const glm::vec3 body(10.0f, 20.0f, 30.0f);
    const glm::vec3 blue[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(near(corner(1, 0, k).position, body + blue[k]));
    const glm::vec3 red[2][3] = {{{1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, {{1, 0, 0}, {2, 1, 0}, {2, 0, 0}}};
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(near(corner(0, t, k).position, body + red[t][k]));
}

TEST_F(MeshBuilderModel, KeepsTheFilesNormalsAndTextureCoordinates) {
    const glm::vec3 n0(0.0f, 0.0f, -1.0f), n1(0.0f, 0.6f, -0.8f);
    // The triangle's corners use normals 0, 0, 1; the quad's 1, 1, 1, 0.
    EXPECT_TRUE(near(corner(1, 0, 0).normal, n0));
    EXPECT_TRUE(near(corner(1, 0, 2).normal, n1));
    EXPECT_TRUE(near(corner(0, 1, 1).normal, n1));
    EXPECT_TRUE(near(corner(0, 1, 2).normal, n0));
    // u right, v down, as written.
    EXPECT_TRUE(near(corner(1, 0, 0).uv, glm::vec2(0.0f, 0.25f)));
    EXPECT_TRUE(near(corner(1, 0, 1).uv, glm::vec2(0.125f, 0.3125f)));
    EXPECT_TRUE(near(corner(0, 1, 2).uv, glm::vec2(0.625f, 0.5625f)));
}

// Leg sits in Body, turned 90 degrees about y (+z toward +x) and moved to
// (0, -5, 0): both transforms are applied to positions, the turn to normals.
TEST_F(MeshBuilderModel, AppliesEveryFrameOnTheWayToTheMesh) {
    EXPECT_TRUE(near(corner(2, 0, 0).position, glm::vec3(10.0f, 15.0f, 30.0f)));
    EXPECT_TRUE(near(corner(2, 0, 1).position, glm::vec3(10.0f, 14.0f, 29.5f)));
    EXPECT_TRUE(near(corner(2, 0, 2).position, glm::vec3(10.0f, 14.0f, 30.0f)));
    EXPECT_TRUE(near(corner(2, 0, 0).normal, glm::vec3(-1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(near(corner(3, 0, 0).position, glm::vec3(0.0f, 8.0f, 0.0f)));
}

// Clockwise seen from the front: (b - a) x (c - a) points the way the face's
// normals do. Hat's triangle has no normals in the file; the ones made for it
// point to the front, -z.
TEST_F(MeshBuilderModel, FacesAreClockwiseSeenFromWhereTheirNormalsPoint) {
    for (const MeshPart& part : mesh.parts())
        for (std::size_t i = 0; i < part.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices()[part.indices[i]];
            const MeshVertex& b = mesh.vertices()[part.indices[i + 1]];
            const MeshVertex& c = mesh.vertices()[part.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f);
        }
    EXPECT_TRUE(near(corner(3, 0, 0).normal, glm::vec3(0.0f, 0.0f, -1.0f)));
}

TEST(MeshBuilder, LoadingAgainReplacesTheMeshAndChangesTheRevision) {
    IDirect3DRMMeshBuilder mesh;
    mesh.Load(dataFile("model.x"), nullptr, D3DRMLOAD_FROMFILE);
    const uint64_t revision = mesh.revision();
    mesh.Load(dataFile("no_animation.x"), nullptr, D3DRMLOAD_FROMFILE);
    EXPECT_EQ(mesh.parts().size(), 1u);
    EXPECT_EQ(mesh.vertices().size(), 3u);
    EXPECT_NE(mesh.revision(), revision);
}

TEST(MeshBuilder, MissingFileIsFileNotFoundNamingIt) {
    IDirect3DRMMeshBuilder mesh;
    const std::string path = dataFile("no_such_model.x");
    EXPECT_TRUE(raises([&] { mesh.Load(path, nullptr, 0); }, ErrorKind::FileNotFound, {path}));
}

TEST(MeshBuilder, AFolderIsNotAModel) {
    IDirect3DRMMeshBuilder mesh;
    EXPECT_TRUE(raises([&] { mesh.Load(ZEFFIK_TEST_DATA, nullptr, 0); }, ErrorKind::NotARegularFile,
                       {ZEFFIK_TEST_DATA, "folder"}));
}

TEST(MeshBuilder, AFileWithoutMeshesIsRefused) {
    IDirect3DRMMeshBuilder mesh;
    const std::string text =
        "xof 0303txt 0032\n"
        "Frame Empty {\n"
        "  FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;; }\n"
        "}\n";
    EXPECT_TRUE(
        raises([&] { mesh.LoadFromMemory(text, "empty.x"); }, ErrorKind::PlatformFailure, {"empty.x", "no mesh"}));
}

// A mesh outside any frame, no normals and no materials: it stands where the
// file puts it, its normals point to its front and it is plain white.
TEST(MeshBuilder, ReadsAMeshOutsideAnyFrame) {
    IDirect3DRMMeshBuilder mesh;
    const std::string text =
        "xof 0303txt 0032\n"
        "template Unused { <11111111-2222-3333-4444-555555555555> DWORD nothing; }\n"
        "# a comment\n"
        "Mesh { 3; 0.0;0.0;5.0;, 0.0;1.0;5.0;, 1.0;0.0;5.0;; 1; 3;0,1,2;; }\n";
    mesh.LoadFromMemory(text, "loose.x");
    ASSERT_EQ(mesh.parts().size(), 1u);
    ASSERT_EQ(mesh.vertices().size(), 3u);
    EXPECT_TRUE(near(mesh.vertices()[1].position, glm::vec3(0.0f, 1.0f, 5.0f)));
    EXPECT_TRUE(near(mesh.vertices()[0].normal, glm::vec3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(near(mesh.parts()[0].material.diffuse, glm::vec4(1.0f)));
}

// A triangle whose first corner stands at x, so a mesh tells which text it came from.
std::string triangleAt(int x) {
    return "xof 0303txt 0032\nMesh { 3; " + std::to_string(x) +
           ".0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }\n";
}

// Two builders of one renderer loading the same file, with what happens to
// the file between the two loads.
struct SecondLoad {
    const char* what;
    unsigned options;
    bool rewritten;   // written again with a new time and a triangle at 2
    bool sharesData;  // the second builder has the first one's data
};

class MeshFiles : public ::testing::TestWithParam<SecondLoad> {};

TEST_P(MeshFiles, AreReadOnceForABuilderByReferenceUntilTheyChange) {
    const SecondLoad& c = GetParam();
    QTemporaryDir folder;
    const std::string path = folder.filePath("box.x").toStdString();
    std::ofstream(path) << triangleAt(1);
    const auto renderer = Direct3DRMCreate();
    const auto first = renderer->CreateMeshBuilder();
    first->Load(path, nullptr, c.options);
    if (c.rewritten) {
        const auto time = std::filesystem::last_write_time(path);
        std::ofstream(path) << triangleAt(2);
        std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
    }
    const auto second = renderer->CreateMeshBuilder();
    second->Load(path, nullptr, c.options);

    EXPECT_EQ(&first->vertices() == &second->vertices(), c.sharesData);
    EXPECT_EQ(first->vertices().at(0).position.x, 1.0f);
    EXPECT_EQ(second->vertices().at(0).position.x, c.rewritten ? 2.0f : 1.0f);
    // Each builder stays its own: setting one's texture leaves the other as it was.
    const uint64_t revision = second->revision();
    first->SetTexture(nullptr);
    EXPECT_EQ(second->revision(), revision);
}

INSTANTIATE_TEST_SUITE_P(Loads, MeshFiles,
                         ::testing::Values(SecondLoad{"ByReference", D3DRMLOAD_FROMFILE | D3DRMLOAD_INSTANCEBYREFERENCE,
                                                      false, true},
                                           SecondLoad{"ByReferenceAfterTheFileChanged",
                                                      D3DRMLOAD_FROMFILE | D3DRMLOAD_INSTANCEBYREFERENCE, true, false},
                                           SecondLoad{"FromTheFile", D3DRMLOAD_FROMFILE, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zk::test

// .x files that would make Assimp's reader misread them, read or write outside
// its arrays or allocate without bound are refused before it sees them, with
// the file and the line named.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model_test_support.h"
#include "platform/scene/mesh_builder.h"

namespace zk::test {
namespace {

const std::string kHeader = "xof 0303txt 0032\n";

// A mesh of three vertices and one face, with what follows its face list.
std::string triangle(const std::string& rest = "", const std::string& face = "3;0,1,2;;") {
    return kHeader + "Mesh {\n3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;;\n1; " + face + "\n" + rest + "}\n";
}

// A complete unnamed material: face colour with alpha, power, specular colour, emissive colour. It
// goes inside a MeshMaterialList, whose face indices count materials from 0.
const std::string kMaterial = "Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }";

// F0 is the outermost frame and F(depth - 1) the innermost, and none holds a mesh. All are opened
// before the first is closed; closing each one at once would give siblings instead of nesting.
std::string nestedFrames(int depth) {
    std::string text = kHeader;
    for (int i = 0; i < depth; ++i) text += "Frame F" + std::to_string(i) + " {\n";
    for (int i = 0; i < depth; ++i) text += "}\n";
    return text;
}

// A frame named by count letters, holding the triangle.
std::string namedFrame(std::size_t count) {
    return kHeader + "Frame " + std::string(count, 'F') + " {\n" + triangle().substr(kHeader.size()) + "}\n";
}

// The triangle with a material whose texture file is named by count letters.
std::string texturedTriangle(std::size_t count) {
    return triangle(
        "MeshMaterialList { 1; 1; 0;;\nMaterial { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;;\n"
        "TextureFilename { \"" +
        std::string(count, 't') + "\"; } } }\n");
}

struct Refusal {
    // Becomes the test's name through the lambda that closes the list of cases, so it must be
    // unique there and hold no spaces or punctuation.
    const char* what;
    std::string text;
    std::string says;
};

class RefusedXFiles : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedXFiles, AreRefusedNamingTheFileAndTheFault) {
    IDirect3DRMMeshBuilder mesh;
    const Refusal& refusal = GetParam();
    // The text comes from memory; "bad.x" is only the name that the error has to quote.
    EXPECT_TRUE(raises([&] { mesh.LoadFromMemory(refusal.text, "bad.x"); }, ErrorKind::PlatformFailure,
                       {"bad.x: ", refusal.says}));
    // A refusal must leave nothing behind: no part may have reached the fresh builder before the
    // fault was found.
    EXPECT_TRUE(mesh.parts().empty());
}

// Zero bytes after the text (a file cut short by a full disk) are named at
// the line they start on, not at the header.
TEST(XFileCheck, AZeroByteIsNamedAtTheLineItIsOn) {
    const std::string text = triangle() + "\n\n" + std::string(64, '\0');
    const auto lines = std::count(text.begin(), text.end(), '\n');
    IDirect3DRMMeshBuilder mesh;
    EXPECT_TRUE(raises([&] { mesh.LoadFromMemory(text, "bad.x"); }, ErrorKind::PlatformFailure,
                       {"bad.x: line " + std::to_string(lines + 1) + ": holds a zero byte"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedXFiles,
    ::testing::Values(
        Refusal{"NotAnXFile", "hello, this is not a model", "not a .x file"},
        Refusal{"TooShort", "xof 0303", "too short"},
        Refusal{"Binary", "xof 0303bin 0032\n\x01\x02\x03\x04", "only text .x files"},
        Refusal{"Compressed", "xof 0303tzip0032\n\x01\x02\x03\x04", "only text .x files"},
        Refusal{"ZeroByte", triangle() + std::string(1, '\0'), "zero byte"},
        Refusal{"DecimalComma", kHeader + "Mesh { 3; 0,0,0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }",
                "decimal comma"},
        Refusal{"CornerPastTheVertices", triangle("", "3;0,1,3;;"), "uses vertex 3 of 3"},
        Refusal{"NegativeCorner", triangle("", "3;0,1,-1;;"), "negative number"},
        Refusal{"FaceOfTwoCorners", triangle("", "2;0,1;;"), "fewer than three corners"},
        Refusal{"MoreVerticesThanTheFileHolds", kHeader + "Mesh { 999999999; 0.0;0.0;0.0;; }", "number expected"},
        Refusal{"NormalPastTheNormals", triangle("MeshNormals { 1; 0.0;0.0;-1.0;; 1; 3;0,0,1;; }\n"),
                "uses normal 1 of 1"},
        Refusal{"NormalsForOtherFaces", triangle("MeshNormals { 1; 0.0;0.0;-1.0;; 2; 3;0,0,0;, 3;0,0,0;; }\n"),
                "normals for 2 faces"},
        Refusal{"TextureCoordinatesForOtherVertices", triangle("MeshTextureCoords { 2; 0.0;0.0;, 1.0;1.0;; }\n"),
                "2 texture coordinates for 3"},
        Refusal{"MaterialListWithoutMaterials", triangle("MeshMaterialList { 1; 1; 0;; }\n"), "uses material 0 of 0"},
        Refusal{"FaceMaterialsWithoutFaces",
                kHeader + "Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 0; MeshMaterialList { 1; 1; 0;; " +
                    kMaterial + " } }",
                "face materials for a mesh without faces"},
        Refusal{"MaterialIndexPastTheList", triangle("MeshMaterialList { 1; 1; 1;; " + kMaterial + " }\n"),
                "uses material 1 of 1"},
        Refusal{"TwoMaterialLists",
                triangle("MeshMaterialList { 1; 1; 0;; " + kMaterial + " }\nMeshMaterialList { 1; 1; 0;; " + kMaterial +
                         " }\n"),
                "two material lists"},
        Refusal{"MaterialReference",
                kHeader + "Material White { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n" +
                    triangle("MeshMaterialList { 1; 1; 0;; { White } }\n").substr(kHeader.size()),
                "refers to material \"White\""},
        Refusal{"SkinWeightOfAMissingVertex",
                triangle("SkinWeights { \"Bone\"; 1; 7; 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, "
                         "0.0,0.0,0.0,1.0;; }\n"),
                "skin weight"},
        Refusal{"MeshOutsideFramesBesideOneFrame", triangle() + "Frame Only { }\n", "mesh outside any frame"},
        Refusal{"NumberTooLargeForAFloat",
                kHeader + "Mesh { 3; 1e39;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }", "out of range"},
        Refusal{"NotANumber", kHeader + "Mesh { 3; nan;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }",
                "number expected"},
        Refusal{"FramesTooDeep", nestedFrames(65), "nested more than 64"},
        Refusal{"UnknownKeyType", kHeader + "AnimationSet { Animation { AnimationKey { 7; 0; } } }", "key type 7"},
        Refusal{"QuaternionOfThreeValues",
                kHeader + "AnimationSet { Animation { AnimationKey { 0; 1; 0;3;1.0,0.0,0.0;;; } } }", "needs 4"},
        Refusal{"EndsInsideAFrame", kHeader + "Frame Open {\n", "ends inside a frame"},
        Refusal{"ExponentOfManyDigits",
                kHeader + "Mesh { 3; 1.5e-" + std::string(2000, '9') +
                    ";0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; "
                    "3;0,1,2;; }",
                "out of range"},
        // Assimp's reader overwrites its node past 1100 letters of a frame's name
        // and cuts or empties other names past 1023.
        Refusal{"FrameNameOneTooLong", namedFrame(256), "line 2: a name or word of 256 characters; at most 255"},
        Refusal{"FrameNameThatCrashedTheReader", namedFrame(2000), "line 2: a name or word of 2000 characters"},
        Refusal{"MeshName", kHeader + "\nMesh " + std::string(1024, 'M') + " { }", "line 3: a name or word of 1024"},
        Refusal{"MaterialName", kHeader + "Material " + std::string(300, 'm') + " {", "line 2: a name or word of 300"},
        Refusal{"AnimationSetName", kHeader + "AnimationSet " + std::string(1100, 'A') + " { }",
                "a name or word of 1100"},
        Refusal{"AnimatedFrameReference",
                kHeader + "AnimationSet {\nAnimation {\n{ " + std::string(1050, 'F') + " }\n} }",
                "line 4: a name or word of 1050"},
        Refusal{"WordInsideAnUnknownObject", kHeader + "Unknown { " + std::string(5000, 'w') + " }",
                "a name or word of 5000"},
        Refusal{"TemplateName", kHeader + "template " + std::string(256, 'T') + " { }", "a name or word of 256"},
        Refusal{"TextureFileName", texturedTriangle(256), "line 7: a quoted text of 256 characters; at most 255"},
        Refusal{"TextureFileNameOverLines",
                texturedTriangle(0).insert(texturedTriangle(0).find("\"\"") + 1, std::string(300, '\n')),
                "line 7: a quoted text of 300"},
        Refusal{"BoneName",
                triangle("SkinWeights { \"" + std::string(1024, 'b') +
                         "\"; 1; 0; 1.0; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;; }\n"),
                "line 5: a quoted text of 1024"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

TEST(XFileCheck, NamesTheLineOfTheFault) {
    IDirect3DRMMeshBuilder mesh;
    const std::string text = kHeader +
                             "// line 2\n\nMesh {\n3;\n0.0;0.0;0.0;,\n0.0;1.0;0.0;,\n1.0;0.0;0.0;;\n"
                             "1;\n3;0,1,9;;\n}\n";
    EXPECT_TRUE(raises([&] { mesh.LoadFromMemory(text, "bad.x"); }, ErrorKind::PlatformFailure,
                       {"bad.x: line 10: face 0 uses vertex 9 of 3"}));
}

// Signs, exponents and leading points are read as Assimp reads them.
TEST(XFileCheck, ReadsNumbersInEveryWrittenForm) {
    IDirect3DRMMeshBuilder mesh;
    // 1e-50 is too small for a float and has to read as 0, whereas the 1e39 among the refusals is
    // too large and is an error. "-.5" and "+1." lack digits on one side of the point, and 2E2 has
    // a capital exponent and gives 200.
    mesh.LoadFromMemory(kHeader + "Mesh { 3; 1.5e-3;2E2;-.5;, +1.;0.0;1e-50;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }",
                        "numbers.x");
    // ASSERT ends the test here if the count is wrong, because the lines below index the vertices.
    ASSERT_EQ(mesh.vertices().size(), 3u);
    EXPECT_TRUE(near(mesh.vertices()[0].position, glm::vec3(0.0015f, 200.0f, -0.5f)));
    EXPECT_TRUE(near(mesh.vertices()[1].position, glm::vec3(1.0f, 0.0f, 0.0f)));
}

// Names and quoted texts up to 255 characters are read as written.
TEST(XFileCheck, ReadsNamesUpToTheLimit) {
    IDirect3DRMMeshBuilder mesh;
    mesh.LoadFromMemory(namedFrame(255), "frame.x");
    EXPECT_EQ(mesh.parts().size(), 1u);
    // A second builder, so that its part count comes from this load alone.
    IDirect3DRMMeshBuilder textured;
    textured.LoadFromMemory(texturedTriangle(255), "textured.x");
    ASSERT_EQ(textured.parts().size(), 1u);
}

// Nested frames up to the limit are fine.
TEST(XFileCheck, AcceptsFramesNestedToTheLimit) {
    IDirect3DRMMeshBuilder mesh;
    std::string text = nestedFrames(64);
    // "Frame F63 {" is 11 characters long, so the mesh lands right after the opening brace of the
    // 64th and innermost frame. The frames hold no geometry of their own; the one part counted
    // below can only come from the deepest level.
    text.insert(text.find("Frame F63 {") + 11, triangle().substr(kHeader.size()));
    mesh.LoadFromMemory(text, "deep.x");
    EXPECT_EQ(mesh.parts().size(), 1u);
}

}  // namespace
}  // namespace zk::test

// The level loader with real files: a program folder of small box meshes and
// textures, level files written as a player would write them.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "game/block_types.h"
#include "game/frmZeffik.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/texture.h"

namespace zk {
namespace {

// A box of half-size h as a DirectX text file: twelve triangles, texture
// coordinates, one white material.
std::string boxFile(double h) {
    // The numbers come out with six decimals, so 10 is written as 10.000000. Corners 0 to 3 lie at
    // z = -h and corners 4 to 7 at z = +h, which is the numbering the triangles below use.
    const std::string p = std::to_string(h), m = std::to_string(-h);
    return "xof 0303txt 0032\n"
           "Mesh Box {\n 8;\n " +
           m + ";" + m + ";" + m + ";, " + p + ";" + m + ";" + m + ";, " + p + ";" + p + ";" + m + ";, " + m + ";" + p +
           ";" + m + ";,\n " + m + ";" + m + ";" + p + ";, " + p + ";" + m + ";" + p + ";, " + p + ";" + p + ";" + p +
           ";, " + m + ";" + p + ";" + p + ";;\n" +
           " 12;\n 3;0,3,2;, 3;0,2,1;, 3;4,5,6;, 3;4,6,7;, 3;0,4,7;, 3;0,7,3;,\n"
           " 3;1,2,6;, 3;1,6,5;, 3;3,7,6;, 3;3,6,2;, 3;0,1,5;, 3;0,5,4;;\n"
           " MeshMaterialList {\n  1;\n  12;\n  0,0,0,0,0,0,0,0,0,0,0,0;\n"
           "  Material {\n   1.0;1.0;1.0;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n  }\n }\n"
           " MeshTextureCoords {\n  8;\n  0.0;1.0;, 1.0;1.0;, 1.0;0.0;, 0.0;0.0;,\n"
           "  1.0;1.0;, 0.0;1.0;, 0.0;0.0;, 1.0;0.0;;\n }\n}\n";
}

// Block type t's box has half-size 10 (t + 1), so a mesh tells which file it came from.
double halfSizeOfType(int type) { return 10.0 * (type + 1); }

// Starts below any number, so a mesh without vertices gives minus infinity and cannot match an
// expected size. The result is in the mesh's own units, before the frame's scale.
double largestX(const IDirect3DRMMeshBuilder& mesh) {
    double most = -INFINITY;
    for (const MeshVertex& v : mesh.vertices()) most = std::max(most, double(v.position.x));
    return most;
}

struct Block {
    int16_t type;
    // Worked out from a record's values as x = 300 * first, z = 300 * second and y = 300 * third -
    // 60, counting after the type. The record 4,5,0,2 thus stands at x 1500, y 540, z 0.
    double x, y, z;  // world units
};

// The five-block example level, as loaded.
const std::vector<Block> kExample = {{1, 600, -60, 0},
                                     {1, 900, 240, 0},
                                     {2, 900, -60, 300},
                                     {0, 1200, 240, 0},
                                     {4, 1500, 540, 0}};
// Line for line the same blocks as kExample: 2,3,1,0 is type 2 at x 900, z 300 and height 0, which
// is y -60.
const char* const kExampleText = "Practice level\n1,2,0,0\n1,3,0,1\n2,3,1,0\n0,4,0,1\n4,5,0,2\n";

class LoadmapTest : public testing::Test {
protected:
    // The files are in place and the program folder is set before the game is used. The frames
    // have to be built before loadmap, as the blocks are hung under world, but the meshes and
    // textures are read by loadmap itself, so a test can still replace or delete one.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (int type = 0; type <= kLastBlockType; ++type)
            writeFile(blockmeshfile(type), boxFile(halfSizeOfType(type)));
        // Texture k is k pixels wide, so a texture tells its slot.
        for (int k = kFirstTexturedType; k <= kLastBlockType; ++k) {
            // With k at most 4 the colour values stay within 0 to 255: the last image gets 240 and
            // 15.
            QImage image(k, 2, QImage::Format_RGB32);
            image.fill(QColor(60 * k, 255 - 60 * k, 128));
            ASSERT_TRUE(image.save(QString::fromStdString(path(blocktexturefile(k))), "BMP"));
        }
        files.folders.program = folder.path().toStdString();
        game.storeconstants();
        game.buildframes();
    }
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    // Replaces a file of the same name, which some tests use to spoil a mesh. The full path is
    // returned because the loader's messages quote it.
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    std::string writeLevel(const std::string& text) const { return writeFile("level.txt", text); }

    // Runs the loader; the error it raised, or none.
    std::optional<RuntimeError> load(const std::string& file) {
        try {
            // Errors of other kinds are not caught here and fail the test.
            game.loadmap(file);
        } catch (const RuntimeError& e) {
            return e;
        }
        return std::nullopt;
    }

    // Block frames now under world (camera, lightframe and player are the others).
    std::size_t framesUnderWorld() const { return game.world->children().size() - 3; }

    // Compares the blocks in file order, since the block arrays are filled record by record. A
    // failed assertion leaves this helper but not the test that called it.
    void expectBlocks(const std::vector<Block>& blocks) {
        ASSERT_EQ(game.blockcount, int16_t(blocks.size()));
        // Checked apart from blockcount, so that a frame hung under world for a record that then
        // failed would be noticed.
        ASSERT_EQ(framesUnderWorld(), blocks.size());
        for (std::size_t n = 0; n < blocks.size(); ++n) {
            SCOPED_TRACE("block " + std::to_string(n));
            const Block& b = blocks[n];
            EXPECT_EQ(game.blocktype[n], b.type);
            // Exact comparison is fine here: the grid values used are whole or halves, and 300
            // times them has no rounding.
            EXPECT_EQ(game.blockx[n], b.x);
            EXPECT_EQ(game.blocky[n], b.y);
            EXPECT_EQ(game.blockz[n], b.z);
            const auto& frame = game.blockframes[n];
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->GetParent(), game.world);
            // The position is asked for relative to world and comes as 32-bit floats, hence the
            // casts below.
            const D3DVECTOR p = frame->GetPosition(game.world.get());
            EXPECT_EQ(p.x, float(b.x));
            EXPECT_EQ(p.y, float(b.y));
            EXPECT_EQ(p.z, float(b.z));
            // Scaled by 3 along its own axes, not turned.
            const glm::mat4& t = frame->transform();
            EXPECT_EQ(glm::vec3(t[0]), glm::vec3(3, 0, 0));
            EXPECT_EQ(glm::vec3(t[1]), glm::vec3(0, 3, 0));
            EXPECT_EQ(glm::vec3(t[2]), glm::vec3(0, 0, 3));
            ASSERT_EQ(frame->visuals().size(), 1u);
            const auto& mesh = *frame->visuals()[0];
            // The mesh keeps the size from its file, 30 for type 2 for example, because the scale
            // of 3 sits on the frame. The size therefore proves which mesh file was used.
            EXPECT_EQ(largestX(mesh), halfSizeOfType(b.type));
            if (b.type == 0)
                EXPECT_EQ(mesh.texture(), nullptr);
            else {
                ASSERT_NE(mesh.texture(), nullptr);
                // The images were made as wide as their type number, so the width shows that the
                // right slot was used.
                EXPECT_EQ(mesh.texture()->width(), b.type);
            }
        }
    }

    // The order matters: game is built from launcher and files, so they come before it. Members go
    // in reverse, so the folder is deleted last.
    QTemporaryDir folder;
    Window launcher;
    GameFiles files;
    frmZeffik game{launcher, files};
};

TEST_F(LoadmapTest, ExampleLevelPlacesScaledTexturedBlocks) {
    const auto error = load(writeLevel(kExampleText));
    ASSERT_FALSE(error) << error->what();
    expectBlocks(kExample);
}

// Blocks 0, 1 and 4 are of type 1, and blocks 2 and 3 of type 2. Textures are compared by address,
// so two equal copies would not pass as shared.
TEST_F(LoadmapTest, BlocksOfOneTypeShareATextureButEachHasItsOwnMesh) {
    ASSERT_FALSE(load(writeLevel("L\n1,0,0,0\n1,1,0,0\n2,2,0,0\n2,3,0,0\n1,4,0,0\n")));
    std::set<const IDirect3DRMMeshBuilder*> meshes;
    for (int n = 0; n < game.blockcount; ++n) meshes.insert(game.blockframes[n]->visuals()[0].get());
    EXPECT_EQ(meshes.size(), 5u);
    const auto texture = [&](int n) { return game.blockframes[n]->visuals()[0]->texture().get(); };
    EXPECT_EQ(texture(0), texture(1));
    EXPECT_EQ(texture(0), texture(4));
    EXPECT_EQ(texture(2), texture(3));
    EXPECT_NE(texture(0), texture(2));
}

// The mesh file of a type is read once for all the blocks of that type.
TEST_F(LoadmapTest, FiftyOneBlocksOfOneTypeShareOneReadingOfItsMeshFile) {
    std::string text = "One type\n";
    // kLastBlock is the last index and not the count: n runs from 0 to 50, which makes 51 records.
    for (int n = 0; n <= kLastBlock; ++n) text += "3," + std::to_string(n) + ",0,0\n";
    ASSERT_FALSE(load(writeLevel(text)));
    std::set<const IDirect3DRMMeshBuilder*> builders;
    std::set<const std::vector<MeshVertex>*> meshData;
    for (int n = 0; n < game.blockcount; ++n) {
        const IDirect3DRMMeshBuilder& mesh = *game.blockframes[n]->visuals()[0];
        builders.insert(&mesh);
        // The address of the vertex list tells whether the data is shared. The builders are
        // separate objects, yet they must all point to one list.
        meshData.insert(&mesh.vertices());
    }
    EXPECT_EQ(builders.size(), 51u);
    EXPECT_EQ(meshData.size(), 1u);
}

// All four values differ, so a mix-up would show: x is 2 * 300 = 600, z is 5 * 300 = 1500 and y is
// 1 * 300 - 60 = 240.
TEST_F(LoadmapTest, ThirdValueIsZAndFourthIsTheHeight) {
    ASSERT_FALSE(load(writeLevel("L\n3,2,5,1\n")));
    expectBlocks({{3, 600, 240, 1500}});
}

// Nothing is rounded to the grid: -1.5 gives x -450, and a height of -0.5 gives y -150 - 60 =
// -210.
TEST_F(LoadmapTest, NegativeAndFractionalGridValues) {
    ASSERT_FALSE(load(writeLevel("L\n1,-1.5,0,0\n0,0.5,-2,-0.5\n")));
    expectBlocks({{1, -450, -60, 0}, {0, 150, -210, -600}});
}

// The loader does not look for blocks in the same place. Both records count and keep their order,
// unlike in the level maker, where placing on a block changes its type.
TEST_F(LoadmapTest, TwoRecordsForOnePlaceGiveTwoFrames) {
    ASSERT_FALSE(load(writeLevel("L\n1,2,0,0\n3,2,0,0\n")));
    expectBlocks({{1, 600, -60, 0}, {3, 600, -60, 0}});
}

// The same five blocks, however the file lays them out.
struct Layout {
    const char* name;
    const char* text;
};
// Prints the layout's name in a failure instead of two pointers.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

// Takes the prepared folder and game from LoadmapTest and adds the layout as a parameter.
class LoadmapLayout : public LoadmapTest, public testing::WithParamInterface<Layout> {};

TEST_P(LoadmapLayout, LoadsTheExampleBlocks) {
    const auto error = load(writeLevel(GetParam().text));
    ASSERT_FALSE(error) << error->what();
    expectBlocks(kExample);
}

// Commas and line ends separate values alike, so a record need not fill one line. In the last
// layout the header ends at the comma after Practice, and the 1 behind it becomes the first
// block's type. Blanks and empty lines after the last value must not be taken for the start of
// another record.
INSTANTIATE_TEST_SUITE_P(
    SameBlocks, LoadmapLayout,
    testing::Values(
        Layout{"OneValuePerLine", "Practice level\n1\n2\n0\n0\n1\n3\n0\n1\n2\n3\n1\n0\n0\n4\n0\n1\n4\n5\n0\n2\n"},
        Layout{"AllOnOneLine", "Practice level\n1,2,0,0,1,3,0,1,2,3,1,0,0,4,0,1,4,5,0,2"},
        Layout{"WindowsLineEnds", "Practice level\r\n1,2,0,0\r\n1,3,0,1\r\n2,3,1,0\r\n0,4,0,1\r\n4,5,0,2\r\n"},
        Layout{"BlanksAndEmptyLines",
               "\n  Practice level  \n\n 1, 2, 0, 0\n\t1 ,3 ,0 ,1\n\n2,3,1,0\n0,4,0,1\n4,5,0,2\n\n\n  "},
        Layout{"QuotedHeaderWithCommas", "\"Practice, level, one\"\n1,2,0,0\n1,3,0,1\n2,3,1,0\n0,4,0,1\n4,5,0,2"},
        Layout{"UnquotedHeaderWithAComma", "Practice,1\n2,0,0\n1,3,0,1\n2,3,1,0\n0,4,0,1\n4,5,0,2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The header takes the first 1, so the records shift by one value: 2,0,0,1 is a whole block, with
// y 1 * 300 - 60 = 240. Of the second record the values 3, 0 and 1 are left for type, x and z, so
// the file ends at field y.
TEST_F(LoadmapTest, FileThatBeginsWithARecordLosesItsFirstValue) {
    const std::string file = writeLevel("1,2,0,0\n1,3,0,1\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::InputPastEndOfFile);
    EXPECT_EQ(std::string(error->what()), "Input past end of file: " + file + ": record 2, field y");
    // The first value went to the header, so the first block is 2,0,0,1.
    expectBlocks({{2, 0, 240, 0}});
}

// The types run through 0 to 4 again and again while x counts up, so a block's place in the file
// can be told from both. The last of 51 records has n = 50, which gives type 0 and x 50 * 300 =
// 15000.
std::string records(int count) {
    std::string text = "Big level\n";
    for (int n = 0; n < count; ++n) text += std::to_string(n % 5) + "," + std::to_string(n) + ",0,0\n";
    return text;
}

// This is the largest level that loads. Index 50 is the last one in the block arrays.
TEST_F(LoadmapTest, FiftyOneRecordsAllLoad) {
    const auto error = load(writeLevel(records(51)));
    ASSERT_FALSE(error) << error->what();
    EXPECT_EQ(game.blockcount, 51);
    ASSERT_TRUE(game.blockframes[50]);
    EXPECT_EQ(game.blocktype[50], 0);
    EXPECT_EQ(game.blockx[50], 15000);
}

// The limit has to be tested before the record's values are read, or the player would be told
// about a wrong number instead of a level that is too long. The 51 blocks placed before the error
// stay.
TEST_F(LoadmapTest, FiftySecondRecordFailsBeforeItIsRead) {
    // Were the 52nd record read, its text would be a type mismatch.
    const std::string file = writeLevel(records(51) + "not,a,block\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(std::string(error->what()),
              "Subscript out of range: " + file + ": record 52: a level holds at most 51 blocks");
    EXPECT_EQ(game.blockcount, 51);
    EXPECT_EQ(framesUnderWorld(), 51u);
}

// A level far longer than the record holds: the loader stops at the 52nd
// record as it does for any long file, without reading the rest.
TEST_F(LoadmapTest, LongLevelFailsAtTheFiftySecondRecord) {
    std::string text = "Long\n";
    for (int n = 0; n < 100000; ++n) text += "1,2,0,0\n";
    const std::string file = writeLevel(text);
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(std::string(error->what()),
              "Subscript out of range: " + file + ": record 52: a level holds at most 51 blocks");
    EXPECT_EQ(game.blockcount, 51);
}

TEST_F(LoadmapTest, MissingTextureEndsBeforeTheLevelFileIsOpened) {
    // The assertion also makes sure that the file was there, and so that this is the name the game
    // uses for the texture of type 3.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("txt3.bmp"))));
    // One level path leads nowhere and the other to a good file. Both must give the same error,
    // which shows that the textures are loaded before the level file is touched.
    for (const std::string& level : {path("no such level.txt"), writeLevel(kExampleText)}) {
        SCOPED_TRACE(level);
        const auto error = load(level);
        ASSERT_TRUE(error);
        const std::string message = error->what();
        EXPECT_NE(message.find("txt3.bmp"), std::string::npos) << message;
        // Both paths end in level.txt, so this one search covers them both.
        EXPECT_EQ(message.find("level.txt"), std::string::npos) << message;
        EXPECT_EQ(framesUnderWorld(), 0u);
    }
}

TEST_F(LoadmapTest, MissingLevelFileIsFileNotFound) {
    const std::string file = path("gone.txt");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(std::string(error->what()), "File not found: " + file);
}

// On Linux a folder can be opened for reading and fails only once it is read, so it needs a check
// and an error kind of its own.
TEST_F(LoadmapTest, AFolderAsTheLevelFileIsNotARegularFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
    const std::string file = path("folder.txt");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::NotARegularFile);
    EXPECT_EQ(std::string(error->what()), "Not a regular file: " + file + " is a folder");
}

// The loader does not accept a level without blocks: it goes straight on to record 1 and meets the
// end of the file at that record's first value.
TEST_F(LoadmapTest, HeaderOnlyIsInputPastEnd) {
    const std::string file = writeLevel("Practice level\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::InputPastEndOfFile);
    EXPECT_EQ(std::string(error->what()), "Input past end of file: " + file + ": record 1, field type");
    EXPECT_EQ(game.blockcount, 0);
    EXPECT_EQ(framesUnderWorld(), 0u);
}

// The third record has type, x and z but no height, which the message calls y. A record cut short
// leaves no block and no frame, while the two whole ones before it stay.
TEST_F(LoadmapTest, LastRecordCutShortIsInputPastEnd) {
    const std::string file = writeLevel("L\n1,2,0,0\n1,3,0,1\n2,3,1\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::InputPastEndOfFile);
    EXPECT_EQ(std::string(error->what()), "Input past end of file: " + file + ": record 3, field y");
    expectBlocks({{1, 600, -60, 0}, {1, 900, 240, 0}});
}

TEST_F(LoadmapTest, TextInANumberFieldNamesFileRecordAndField) {
    const std::string file = writeLevel("L\n1,2,0,0\n1,3,zero,1\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
    EXPECT_EQ(std::string(error->what()),
              "Type mismatch: " + file + ": record 2, field z, line 3: \"zero\" is not a number like 2, -1 or 0.5");
    EXPECT_EQ(game.blockcount, 1);
}

// No range check comes before the mesh load, so both 7 and -1 end as a mesh file that is not
// found. The message names the record as well as the path that was tried.
TEST_F(LoadmapTest, TypeWithoutAMeshFileFailsInTheMeshLoad) {
    for (const char* type : {"7", "-1"}) {
        SCOPED_TRACE(type);
        const std::string file = writeLevel(std::string("L\n1,0,0,0\n") + type + ",2,0,0\n");
        const auto error = load(file);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), ErrorKind::FileNotFound);
        EXPECT_EQ(std::string(error->what()), "File not found: " + file + ": record 2, field type: block type " + type +
                                                  " has no mesh (" + path(std::string("zefbox") + type + ".x") + ")");
    }
}

TEST_F(LoadmapTest, TypeWithAMeshFileButNoTextureSlotIsOutOfRange) {
    // With this mesh in place type 5 gets past the mesh load, and the test reaches the later check
    // for a texture slot.
    writeFile("zefbox5.x", boxFile(5));
    const std::string file = writeLevel("L\n5,2,0,0\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(std::string(error->what()),
              "Subscript out of range: " + file + ": record 1, field type: block type 5 is not one of 0 to 4");
    EXPECT_EQ(game.blockcount, 0);
}

// The mesh is spoilt after the fixture has built its frames, which works because meshes are read
// during loadmap. Record 1 uses another mesh and loads, so the count stays at 1.
TEST_F(LoadmapTest, InvalidMeshFileFailsNamingTheRecord) {
    writeFile("zefbox2.x", "this is not a mesh\n");
    const std::string file = writeLevel("L\n1,0,0,0\n2,1,0,0\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    const std::string message = error->what();
    EXPECT_NE(message.find(file + ": record 2: "), std::string::npos) << message;
    EXPECT_EQ(game.blockcount, 1);
}

// A coordinate whose world value does not fit: the message names its field.
struct TooFar {
    // Used as the test's name, so letters and digits are all it should hold.
    const char* what;
    std::string record;
    // The name the message uses, where y is the height, the fourth value of the record.
    std::string field;
    std::string detail;
};

class LoadmapTooFar : public LoadmapTest, public testing::WithParamInterface<TooFar> {};

// A good record comes first, so the test also shows that the message counts the records rightly
// and that the block already placed stays.
TEST_P(LoadmapTooFar, IsOverflowNamingTheField) {
    const TooFar& c = GetParam();
    const std::string file = writeLevel("L\n1,0,0,0\n" + c.record + "\n");
    const auto error = load(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::Overflow);
    EXPECT_EQ(std::string(error->what()),
              "Overflow: " + file + ": record 2, field " + c.field + ": the block lies too far out (" + c.detail + ")");
    EXPECT_EQ(game.blockcount, 1);
}

// 1e307 * 300 is beyond a 64-bit float; 1e37 * 300 beyond a 32-bit one.
const std::string kBeyondDouble = "1" + std::string(307, '0');
// The number itself would still fit a 32-bit float, whose limit is about 3.4e38, but times 300 it
// is -3e39. Being negative, it also shows that the check looks at both ends of the range.
const std::string kBeyondFloat = "-1" + std::string(37, '0');
// The two texts tell the stages apart: this one comes from working out the 64-bit value, the next
// from rounding it to 32 bits.
const char* const kNotFinite = "floating-point result is not finite";
const char* const kNoFloat = "value does not fit a 32-bit float";

// In FloatXThenDoubleHeight both x and the height are too large, yet y is reported. Checking one
// field through both stages before going on to the next would name x instead.
INSTANTIATE_TEST_SUITE_P(Fields, LoadmapTooFar,
                         testing::Values(TooFar{"XBeyondADouble", "1," + kBeyondDouble + ",0,0", "x", kNotFinite},
                                         TooFar{"XBeyondAFloat", "1," + kBeyondFloat + ",0,0", "x", kNoFloat},
                                         TooFar{"ZBeyondAFloat", "1,0," + kBeyondFloat + ",0", "z", kNoFloat},
                                         TooFar{"HeightBeyondAFloat", "1,0,0," + kBeyondFloat, "y", kNoFloat},
                                         // The double values are worked out before any is rounded.
                                         TooFar{"FloatXThenDoubleHeight", "1," + kBeyondFloat + ",0," + kBeyondDouble,
                                                "y", kNotFinite},
                                         TooFar{"DoubleZ", "1,0," + kBeyondDouble + ",0", "z", kNotFinite}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zk

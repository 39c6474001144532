// The hint a level starts with: its header line read from a real file, as a
// caption shows it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "world/words/level_hint.h"

namespace zk {
namespace {

// Writes a small level file byte for byte, asks levelhint for its hint and compares the two texts.
// The cases cover quoting, line ends, encodings and control characters, and a file with no usable
// header gives an empty hint.
struct Case {
    const char* name;
    std::string bytes;
    std::string hint;
};

// Lets a failing test print the case's name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LevelHintTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelHintTest, TheHeaderLineIsTheHint) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = folder.filePath("level.txt").toStdString();
    // Binary mode keeps \r\n and the byte order mark as the case spells them. The stream closes at
    // the end of the statement, so the file is complete before it is read.
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    EXPECT_EQ(levelhint(file), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LevelHintTest,
    ::testing::Values(Case{"plain", "Practice level\n1,2,0,0\n", "Practice level"},
                      Case{"quoted with commas", "\"Up, over, and down\"\r\n1,2,0,0\r\n", "Up, over, and down"},
                      // An unquoted header ends at its first comma, as the loader reads it.
                      Case{"unquoted comma", "Up, over\n1,2,0,0\n", "Up"},
                      Case{"over two lines", "\"First line\r\nsecond line\"\n1,2,0,0\n", "First line\nsecond line"},
                      Case{"blanks and empty lines", "\n\n   Far below   \n1,2,0,0\n", "Far below"},
                      Case{"byte order mark",
                           "\xEF\xBB\xBF"
                           "Caf\xC3\xA9 level\n1,2,0,0\n",
                           "Caf\xC3\xA9 level"},
                      Case{"Latin-1", "Caf\xE9 level\n1,2,0,0\n", "Caf\xC3\xA9 level"},
                      Case{"a tab and a bell", "\"Tab\there\a\"\n1,2,0,0\n", "Tab here"}, Case{"empty file", "", ""},
                      Case{"no closing quote", "\"Never closed\n1,2,0,0\n", ""}),
    [](const auto& info) {
        // Test names allow no blanks or hyphens, so "Latin-1" becomes "Latin_1".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A missing file counts like an empty one: no hint and no error.
TEST(LevelHint, AFileThatIsNotThereHasNone) { EXPECT_EQ(levelhint("/nonexistent/level.txt"), ""); }

}  // namespace
}  // namespace zk

// README's and the manual page's form of the line zeffik-replay prints after
// each update (and --trace writes) is the game's own list of its fields: the
// same words, values and order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "world/run/update_fields.h"

namespace zk::test {
namespace {

// The first line of file that starts with opening, or "" when none does.
std::string lineStarting(const std::string& file, const std::string& opening) {
    std::ifstream in(std::string(ZEFFIK_SOURCE_DIR "/") + file);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(opening)) return line;
    return {};
}

TEST(UpdateLineDoc, ReadmeWritesTheLineAsTheGameDoes) {
    EXPECT_EQ(lineStarting("README.md", "Output lines: "), "Output lines: `" + updatelineform() + "`");
}

// In the manual page each word is bold and its values italic, in turns.
TEST(UpdateLineDoc, TheReplayToolsManualPageWritesTheLineAsTheGameDoes) {
    std::string form = ".BI u \" n \"";
    for (std::size_t i = 0; i < kUpdateFields.size(); ++i) {
        const UpdateFieldWords& field = kUpdateFields[i];
        form += std::string(" ") + field.word + " \" " + field.values + (i + 1 < kUpdateFields.size() ? " \"" : "");
    }
    EXPECT_EQ(lineStarting("packaging/zeffik-replay.6.in", ".BI u "), form);
}

}  // namespace
}  // namespace zk::test

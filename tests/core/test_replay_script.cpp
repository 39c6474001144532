/*
 * Checks the replay script parser from both sides. A good script must come back as commands
 * carrying an op, their numbers and their source line; a malformed one must throw ScriptError with
 * the line of the fault. The malformed texts form a table that one parameterised test runs
 * through.
 */
#include <gtest/gtest.h>

#include "script.h"

namespace zk::replay {
namespace {

TEST(ReplayScript, ParsesEveryCommand) {
    const auto script = parseScript(
        "# a comment\n"
        "block 4 1 0 1\n"
        "pos 0 600.5 0   # trailing comment\n"
        "\n"
        "tick -2147483648\n"
        "keydown 38\n"
        "keyup 38\n"
        "mousedown 1 100.25 50.5\n"
        "mousemove 1 104.75 52\n"
        "mouseup 1 0 0\n"
        "update\n"
        "update 7\n"
        "camera\n");
    // Thirteen lines less the comment and the blank one leave 11 commands. ASSERT stops here on a
    // wrong count, as the checks below index up to 10.
    ASSERT_EQ(script.size(), 11u);
    EXPECT_EQ(script[0].op, Op::Block);
    EXPECT_EQ(script[0].values, (std::vector<double>{4, 1, 0, 1}));
    EXPECT_EQ(script[0].line, 2);
    EXPECT_EQ(script[2].whole, -2147483648LL);
    EXPECT_EQ(script[5].values, (std::vector<double>{1, 100.25, 50.5}));
    // A bare update stands for one; the next command takes its 7 from the text.
    EXPECT_EQ(script[8].whole, 1);
    EXPECT_EQ(script[9].whole, 7);
    EXPECT_EQ(script[10].op, Op::Camera);
}

TEST(ReplayScript, LevelOnlyAsTheFirstCommand) {
    EXPECT_EQ(parseScript("# comment first\nlevel x.txt\nupdate\n")[0].op, Op::Level);
    EXPECT_THROW(parseScript("update\nlevel x.txt\n"), ScriptError);
}

struct Malformed {
    const char* text;
    int line;
};

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, IsReportedWithItsLine) {
    try {
        parseScript(GetParam().text);
        FAIL() << "accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, GetParam().line) << e.what();
    }
}

// The range cases lie one past the limit: 2147483648 for a 32-bit tick, 32768 for a 16-bit key.
INSTANTIATE_TEST_SUITE_P(Lines, MalformedScript,
                         ::testing::Values(Malformed{"jump\n", 1}, Malformed{"update\ntick\n", 2},
                                           Malformed{"tick 2147483648\n", 1}, Malformed{"tick 1.5\n", 1},
                                           Malformed{"keydown 32768\n", 1}, Malformed{"keyup x\n", 1},
                                           Malformed{"pos 1 2\n", 1}, Malformed{"pos 1 2 z\n", 1},
                                           Malformed{"block 1 2 3\n", 1}, Malformed{"block 1.5 0 0 0\n", 1},
                                           Malformed{"mousemove 1 2\n", 1}, Malformed{"update -1\n", 1},
                                           Malformed{"camera 1\n", 1}, Malformed{"pos 1 2 nan\n", 1}));

}  // namespace
}  // namespace zk::replay

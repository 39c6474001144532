// The rule every kept value is read by: a value the game cannot take is the
// default for that entry alone, said once on standard error, and left in the
// file as it is.
#include <gtest/gtest.h>

#include <string>

#include "../kept_in_memory.h"
#include "platform/runtime/kept_settings.h"

namespace zk {
namespace {

// Here read is the value expected back, and odd tells whether a message on standard error is
// expected with it.
struct NumberCase {
    const char* kept;  // nullptr: nothing kept
    int read;
    bool odd;
};

class KeptNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(KeptNumber, IsTheDefaultWhenOdd) {
    const NumberCase& c = GetParam();
    test::KeptInMemory kept;
    if (c.kept) kept.values["sound/music"] = c.kept;
    // Capturing starts just before the read, so whatever is said comes from that one call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(kept.keptNumber("sound/music", 75, 0, 100), c.read);
    const std::string said = testing::internal::GetCapturedStderr();
    // The message has to name the entry and the accepted range, so that a player can find and mend
    // the value. A good or absent value must be read in silence.
    if (c.odd) {
        EXPECT_NE(said.find("sound/music"), std::string::npos) << said;
        EXPECT_NE(said.find("from 0 to 100"), std::string::npos) << said;
    } else {
        EXPECT_EQ(said, "");
    }
    // Never written back.
    if (c.kept) {
        EXPECT_EQ(kept.values.at("sound/music"), c.kept);
    }
    // The size catches a default that was stored for an entry that had none.
    EXPECT_EQ(kept.values.size(), c.kept ? 1u : 0u);
}

// Both bounds, 0 and 100, are accepted. A number out of range gives the default and is not
// clamped: 900 reads as 75, not 100. The whole text must be a plain decimal number, so a trailing
// space, a plus sign or an exponent is refused, as is a number too long for 64 bits. An empty text
// is odd, while an absent entry is not.
INSTANTIATE_TEST_SUITE_P(Values, KeptNumber,
                         testing::Values(NumberCase{nullptr, 75, false}, NumberCase{"0", 0, false},
                                         NumberCase{"100", 100, false}, NumberCase{"40", 40, false},
                                         NumberCase{"900", 75, true}, NumberCase{"-1", 75, true},
                                         NumberCase{"", 75, true}, NumberCase{"40 ", 75, true},
                                         NumberCase{"+40", 75, true}, NumberCase{"forty", 75, true},
                                         NumberCase{"4e1", 75, true}, NumberCase{"99999999999999999999", 75, true}));

// Shared by the choice and switch tests. Something is kept in each case, so kept must not be
// nullptr here.
struct TextCase {
    const char* kept;
    const char* read;
    bool odd;
};

class KeptChoice : public testing::TestWithParam<TextCase> {};

TEST_P(KeptChoice, IsTheDefaultWhenOdd) {
    const TextCase& c = GetParam();
    test::KeptInMemory kept;
    kept.values["sound/mode"] = c.kept;
    testing::internal::CaptureStderr();
    EXPECT_EQ(kept.keptChoice("sound/mode", "all", {"all", "effects", "off"}), c.read);
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !c.odd);
    EXPECT_EQ(kept.values.at("sound/mode"), c.kept);
}

// Choices match by exact case: "Off" is not "off" and falls back to "all".
INSTANTIATE_TEST_SUITE_P(Values, KeptChoice,
                         testing::Values(TextCase{"all", "all", false}, TextCase{"effects", "effects", false},
                                         TextCase{"off", "off", false}, TextCase{"Off", "all", true},
                                         TextCase{"loud", "all", true}, TextCase{"", "all", true}));

class KeptSwitch : public testing::TestWithParam<TextCase> {};

TEST_P(KeptSwitch, IsTheDefaultWhenOdd) {
    const TextCase& c = GetParam();
    test::KeptInMemory kept;
    kept.values["overlays/shadow"] = c.kept;
    testing::internal::CaptureStderr();
    // The expected text is turned into a bool here. The default is true, so "0" reading as true
    // shows that it was refused and not taken as a number meaning off.
    EXPECT_EQ(kept.keptSwitch("overlays/shadow", true), std::string(c.read) == "true");
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !c.odd);
}

INSTANTIATE_TEST_SUITE_P(Values, KeptSwitch,
                         testing::Values(TextCase{"true", "true", false}, TextCase{"false", "false", false},
                                         TextCase{"0", "true", true}, TextCase{"yes", "true", true}));

// Two of the three entries are odd and each is read three times. Six odd reads must give two
// lines, one for each entry, and the good entry between them adds none.
TEST(KeptSettings, SaysAnOddValueOnceAndEachEntryAlone) {
    test::KeptInMemory kept;
    // The kept mode begins with an escape byte, which a message quoting it raw would send to the
    // terminal.
    kept.values = {{"sound/music", "900"}, {"sound/effects", "30"}, {"sound/mode", "\x1b[2Jloud"}};
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kept.keptNumber("sound/music", 75, 0, 100), 75);
        EXPECT_EQ(kept.keptNumber("sound/effects", 75, 0, 100), 30) << "the other entry keeps its value";
        EXPECT_EQ(kept.keptChoice("sound/mode", "all", {"all", "effects", "off"}), "all");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << "the file's bytes are made safe for a terminal";
    EXPECT_NE(said.find("\"900\""), std::string::npos) << said;
    EXPECT_NE(said.find("all, effects, off"), std::string::npos) << said;
}

// Having been found odd once must not stick to the entry: after keepNumber stores 20, the next
// read gives 20 and not the default 75.
TEST(KeptSettings, AValueSetAfterAnOddOneIsRead) {
    test::KeptInMemory kept;
    kept.values["sound/music"] = "900";
    testing::internal::CaptureStderr();
    EXPECT_EQ(kept.keptNumber("sound/music", 75, 0, 100), 75);
    kept.keepNumber("sound/music", 20);
    EXPECT_EQ(kept.keptNumber("sound/music", 75, 0, 100), 20);
    // The capture only keeps the expected message out of the test's output; its text is not
    // checked.
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace zk

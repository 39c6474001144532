// Messages that quote bytes of a file: what a terminal would act on, or
// cannot show, is written \xNN; printable text, UTF-8 too, stays as it is.
#include <gtest/gtest.h>

#include "platform/runtime/printable_text.h"

namespace zk::test {
namespace {

// Both texts are std::string so that a case can hold a zero byte, given with its length as in
// DeleteAndZero.
struct Shown {
    const char* name;
    std::string text;
    std::string shown;
};

class PrintableText : public ::testing::TestWithParam<Shown> {};

TEST_P(PrintableText, ShowsEveryByteATerminalWouldActOnEscaped) {
    EXPECT_EQ(printableText(GetParam().text), GetParam().shown);
}

// Each byte of a bad or cut sequence is escaped by itself. Being valid UTF-8 is not enough: c2 9b
// is the control character U+009B, so both its bytes are escaped. c0 af and e0 80 af are overlong
// forms of the slash, 0x2f, and ed a0 80 would be the surrogate U+D800; UTF-8 allows neither. Some
// literals are split in two because a \x escape takes in every hex digit after it: the b of
// "bytes" would otherwise join \xfe.
INSTANTIATE_TEST_SUITE_P(Bytes, PrintableText,
                         ::testing::Values(Shown{"Plain", "unknown record: jump 1.5", "unknown record: jump 1.5"},
                                           Shown{"Utf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                                                 "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                                           Shown{"Escape", "\x1b[2J\x1b]0;title\a", "\\x1b[2J\\x1b]0;title\\x07"},
                                           Shown{"LinesAndTabs", "a\rb\nc\td", "a\\x0db\\x0ac\\x09d"},
                                           Shown{"DeleteAndZero", std::string("\x7f\0", 2), "\\x7f\\x00"},
                                           Shown{"C1Controls",
                                                 "\xc2\x9b"
                                                 "31m",
                                                 "\\xc2\\x9b"
                                                 "31m"},
                                           Shown{"NotUtf8",
                                                 "bad\xff\xfe"
                                                 "bytes",
                                                 "bad\\xff\\xfe"
                                                 "bytes"},
                                           Shown{"CutSequence", "\xe2\x82", "\\xe2\\x82"},
                                           Shown{"Overlong", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
                                           Shown{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test

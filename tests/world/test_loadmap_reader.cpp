// The level reader on its own: how a hand-edited level file is read, and the
// error it gives when it cannot be.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/runtime/errors.h"

namespace zk {

// Found beside LevelRecord, where the test's messages look for it.
static void PrintTo(const LevelRecord& r, std::ostream* os) {
    *os << "{" << r.type << "," << r.x << "," << r.z << "," << r.y << "}";
}

namespace {

using Record = LevelRecord;

// What one walk over a level file gave. An error does not wipe what came before it:
// "Level\n1,2,0,0\n1,3\n" leaves the header, one record and the error in the same outcome.
struct Outcome {
    std::string header;
    std::vector<Record> records;
    // Empty when the walk reached the end of the file without a RuntimeError, so the tests ask
    // this field, not the message, whether the read succeeded.
    std::optional<ErrorKind> error;
    std::string message;
};

// Reads the way the level loader walks a file: the header, then records
// until the end test says the file is done.
Outcome readLevel(LevelReader& reader) {
    Outcome out;
    try {
        // This stands inside the try so that a failure in the header, such as an empty file or a
        // missing closing quote, comes back as an outcome with no records instead of leaving the
        // function.
        LevelRecords records(reader);
        // Taken before the loop, so an error in a record still leaves the header to compare. In
        // the loop, a read() that throws adds nothing, which makes records.size() the count of
        // complete records.
        out.header = records.header();
        while (records.more()) out.records.push_back(records.read());
    } catch (const RuntimeError& e) {
        // Only RuntimeError becomes an outcome. Another kind of exception passes through and makes
        // GoogleTest fail the test.
        out.error = e.kind();
        out.message = e.what();
    }
    return out;
}

Outcome readLevel(const std::string& text) {
    // The name is part of the expected messages ("f.txt: record 1, ..."), so the byte by byte
    // overload has to pass the same one for the messages to match.
    LevelReader reader(text, "f.txt");
    return readLevel(reader);
}

// The same text handed to the reader one byte at a time, as a file could be:
// every field, CRLF and byte order mark is split across reads somewhere.
Outcome readLevelByteByByte(const std::string& text) {
    // The callback captures this counter and the text by reference. Both outlive the reader, and
    // the walk is finished before the function returns.
    std::size_t given = 0;
    LevelReader reader(
        [&](char* buffer, std::size_t size) -> std::size_t {
            // Zero bytes means the end of the file, and the answer stays zero if the reader asks
            // again. An empty text gives it on the first call. The test for size keeps the
            // callback from writing into a buffer without room.
            if (given == text.size() || size == 0) return 0;
            *buffer = text[given++];
            // One byte is handed over even when the buffer has room for more, so a short read must
            // not be taken for the end. In "Level\r\n1" the CR and the LF arrive in separate calls
            // and must still count as one line end.
            return 1;
        },
        "f.txt");
    return readLevel(reader);
}

// Compares everything, the message included, because it holds the record, field and line at which
// the reader stopped. EXPECT rather than ASSERT lets one run show all the differences.
void expectSameOutcome(const Outcome& piecewise, const Outcome& whole) {
    EXPECT_EQ(piecewise.header, whole.header);
    EXPECT_EQ(piecewise.records, whole.records);
    EXPECT_EQ(piecewise.error, whole.error);
    EXPECT_EQ(piecewise.message, whole.message);
}

// One file text and what it must read as. The name also becomes the end of the test's name, so it
// must be unique in its table and made of letters, digits and underscores.
struct LoadsCase {
    const char* name;
    std::string text;
    std::vector<Record> records;
    // Comes last with a default, so only rows with another header need to spell it out.
    std::string header = "Level";
};
void PrintTo(const LoadsCase& c, std::ostream* os) { *os << c.name; }

// Values stand in the order type, x, z, y, as in the file: the second record has type 1, x 3, z 0
// and y 1. Most rows below write these two records in different ways.
const std::vector<Record> kTwo = {{1, 2, 0, 0}, {1, 3, 0, 1}};

class LevelLoads : public testing::TestWithParam<LoadsCase> {};

TEST_P(LevelLoads, AsMeant) {
    const Outcome out = readLevel(GetParam().text);
    // Stops here on an error, since the comparisons below would only repeat that the file was not
    // read. The reader's message says why.
    ASSERT_FALSE(out.error) << out.message;
    EXPECT_EQ(out.header, GetParam().header);
    EXPECT_EQ(out.records, GetParam().records);
}

// Compares the two ways of reading with each other, not with the row's expected values; those are
// checked by AsMeant.
TEST_P(LevelLoads, TheSameReadOneByteAtATime) {
    expectSameOutcome(readLevelByteByByte(GetParam().text), readLevel(GetParam().text));
}

// A line break parts values just as a comma does, and four values make a record wherever the lines
// end. In FileBeginsWithARecord the header takes the first "1", so the rest shifts by one: 2,0,0,1
// and then 3,0,1,9. A break right after a comma adds no empty field, and one comma at the end of
// the file starts no new record. Quotes let a header hold commas and line breaks and are dropped
// from it.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelLoads,
    testing::Values(
        LoadsCase{"LineFeeds", "Level\n1,2,0,0\n1,3,0,1\n", kTwo},
        LoadsCase{"CrLf", "Level\r\n1,2,0,0\r\n1,3,0,1\r\n", kTwo},
        LoadsCase{"LoneCr", "Level\r1,2,0,0\r1,3,0,1\r", kTwo},
        LoadsCase{"MixedLineEnds", "Level\r\n1,2,0,0\n1,3,0,1\r", kTwo},
        LoadsCase{"NoFinalLineBreak", "Level\n1,2,0,0\n1,3,0,1", kTwo},
        LoadsCase{"EmptyLinesAndBlanksAnywhere", "Level\n\n1,2,0,0\r\n\r\n \n1,3,0,1\n\n  \n\t\r\n", kTwo},
        LoadsCase{"EmptyLinesBeforeTheHeader", "\n \r\nLevel\n1,2,0,0\n1,3,0,1\n", kTwo},
        LoadsCase{"BlanksAroundValues", "Level  \n  1 , 2 ,\t0,0  \n\t1,3,0 ,1\t\n", kTwo},
        LoadsCase{"OneValuePerLine", "Level\n1\n2\n0\n0\n1\n3\n0\n1\n", kTwo},
        LoadsCase{"AllOnOneLine", "Level\n1,2,0,0,1,3,0,1\n", kTwo},
        LoadsCase{"RecordGoesOnAfterAComma", "Level\n1,2,\n0,0,\n1,\r\n3,0,1\n", kTwo},
        LoadsCase{"TrailingCommaAtTheEnd", "Level\n1,2,0,0\n1,3,0,1,\n", kTwo},
        LoadsCase{"QuotedHeaderWithCommas", "\"Level, hard, really\"\n1,2,0,0\n1,3,0,1\n", kTwo, "Level, hard, really"},
        LoadsCase{"QuotedHeaderOverLines", "\"Level\nby Ann, 2024\"\n1,2,0,0\n1,3,0,1\n", kTwo, "Level\nby Ann, 2024"},
        LoadsCase{"TextBehindTheClosingQuote", "\"Level\" by Ann\n1,2,0,0\n1,3,0,1\n", kTwo, "Level by Ann"},
        LoadsCase{"QuotedHeaderAndRecordsOnOneLine", "\"a,b\",1,2,0,0,1,3,0,1", kTwo, "a,b"},
        LoadsCase{"EmptyQuotedHeader", "\"\"\n1,2,0,0\n1,3,0,1\n", kTwo, ""},
        LoadsCase{"EmptyUnquotedHeader", ",1,2,0,0\n1,3,0,1\n", kTwo, ""},
        LoadsCase{"UnquotedHeaderEndsAtItsComma", "Level,1\n2,0,0\n1,3,0,1\n", kTwo},
        LoadsCase{"ByteOrderMark", "\xEF\xBB\xBF\"Level\"\n1,2,0,0\n1,3,0,1\n", kTwo},
        LoadsCase{"FileBeginsWithARecord", "1,2,0,0\n1,3,0,1\n9\n", {{2, 0, 0, 1}, {3, 0, 1, 9}}, "1"},
        LoadsCase{"SignsAndFractions", "Level\n1,-1.5,+2,.5\n0,5.,0.25,-0\n", {{1, -1.5, 2, 0.5}, {0, 5, 0.25, 0}}},
        LoadsCase{"WholeTypesWrittenWithZeros",
                  "Level\n2.0,0,0,0\n-0,0,0,0\n007.000,00012.50,0,0\n",
                  {{2, 0, 0, 0}, {0, 0, 0, 0}, {7, 12.5, 0, 0}}},
        LoadsCase{"TypeRangeEnds", "Level\n32767,0,0,0\n-32768,0,0,0\n", {{32767, 0, 0, 0}, {-32768, 0, 0, 0}}},
        LoadsCase{"ManyDigits",
                  "Level\n1,0.1000000000000000000000000001,00000000000000000000003,0\n",
                  {{1, 0.1, 3, 0}}},
        LoadsCase{"TooSmallBecomesZero",
                  "Level\n1,0." + std::string(400, '0') + "1,-0." + std::string(400, '0') + "1,0\n",
                  {{1, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Comparing with == cannot show this, because -0.0 equals 0.0, so the sign bits are tested. The z
// value has 400 zeros after its point and then a 1, about -1e-401, which is too small for a 64-bit
// float and becomes zero but must stay negative.
TEST(LevelReader, NegativeZeroAndTinyNegativesKeepTheirSign) {
    const Outcome out = readLevel("L\n1,-0,-0." + std::string(400, '0') + "1,0\n");
    // Must be an ASSERT: the lines below index the first record, which is not there if the read
    // failed.
    ASSERT_EQ(out.records.size(), 1u) << out.message;
    EXPECT_TRUE(std::signbit(out.records[0].x));
    EXPECT_TRUE(std::signbit(out.records[0].z));
}

// One file text that must be refused, with the exact error. Text that is no number, an empty field
// or a fractional type is a TypeMismatch; a well-formed number out of range is an Overflow; a file
// that stops too early is InputPastEndOfFile.
struct FailsCase {
    const char* name;
    std::string text;
    ErrorKind kind;
    // Compared in full. Records count from 1, and the line is given for a bad value but not for a
    // file that ends too soon.
    std::string message;
    // Complete records delivered before the error. The default fits files that fail in the header
    // or the first record.
    std::size_t recordsRead = 0;
};
void PrintTo(const FailsCase& c, std::ostream* os) { *os << c.name; }

class LevelFails : public testing::TestWithParam<FailsCase> {};

TEST_P(LevelFails, WithAClearError) {
    const Outcome out = readLevel(GetParam().text);
    // Has to stop the test, because the next line dereferences the optional. If the file was read
    // after all, the record count shows how far it got.
    ASSERT_TRUE(out.error) << "read " << out.records.size() << " records";
    EXPECT_EQ(*out.error, GetParam().kind);
    EXPECT_EQ(out.message, GetParam().message);
    EXPECT_EQ(out.records.size(), GetParam().recordsRead);
}

// Line numbers and quoted text must not depend on where the reads were split, for instance between
// the CR and LF of "a\r\nb".
TEST_P(LevelFails, TheSameReadOneByteAtATime) {
    expectSameOutcome(readLevelByteByByte(GetParam().text), readLevel(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LevelFails,
    testing::Values(
        // The end of the file.
        FailsCase{"EmptyFile", "", ErrorKind::InputPastEndOfFile, "Input past end of file: f.txt: header"},
        FailsCase{"OnlyBlanksAndEmptyLines", " \r\n\t\n\r", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: header"},
        FailsCase{"HeaderOnly", "Level\n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 1, field type"},
        FailsCase{"HeaderOnlyWithoutLineBreak", "Level", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 1, field type"},
        FailsCase{"HeaderAndEmptyLines", "Level\n\n\r\n  \n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 1, field type"},
        FailsCase{"FirstRecordCutShort", "Level\n1,2,0\n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 1, field y"},
        FailsCase{"LastRecordCutShort", "Level\n1,2,0,0\n1,3\n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 2, field z", 1},
        FailsCase{"LastRecordEndsInAComma", "Level\n1,2,0,0\n1,3,0,", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 2, field y", 1},
        FailsCase{"FileBeginsWithARecordLosesOneField", "1,2,0,0\n1,3,0,1\n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: record 2, field y", 1},
        FailsCase{"ClosingQuoteMissing", "\"Level\n1,2,0,0\n", ErrorKind::InputPastEndOfFile,
                  "Input past end of file: f.txt: header: the closing quote is missing"},
        // Text where a number belongs.
        FailsCase{"WordInANumberField", "Level\n1,two,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"two\" is not a number like 2, -1 or 0.5"},
        FailsCase{"UnquotedHeaderWithAComma", "Level, the hard one\n1,2,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field type, line 1: \"the hard one\" is not a number like 2, "
                  "-1 or 0.5"},
        FailsCase{"Exponent", "Level\n1,1e3,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"1e3\" is not a number like 2, -1 or 0.5"},
        FailsCase{"Infinity", "Level\n1,0,inf,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field z, line 2: \"inf\" is not a number like 2, -1 or 0.5"},
        FailsCase{"Hexadecimal", "Level\n0x1,0,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field type, line 2: \"0x1\" is not a number like 2, -1 or 0.5"},
        FailsCase{"TwoPeriods", "Level\n1,0,0,1.2.3\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field y, line 2: \"1.2.3\" is not a number like 2, -1 or 0.5"},
        FailsCase{"SignAlone", "Level\n1,-,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"-\" is not a number like 2, -1 or 0.5"},
        FailsCase{"PeriodAlone", "Level\n1,.,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \".\" is not a number like 2, -1 or 0.5"},
        FailsCase{"BlankInsideANumber", "Level\n1,2 5,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"2 5\" is not a number like 2, -1 or 0.5"},
        FailsCase{"QuotedNumber", "Level\n\"1\",2,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field type, line 2: \"\"1\"\" is not a number like 2, -1 or 0.5"},
        FailsCase{"UnprintableBytesShownAsQuestionMarks", "Level\n1,\x01\xff,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"??\" is not a number like 2, -1 or 0.5"},
        FailsCase{"LongTextCutShort", "Level\n1,abcdefghijklmnopqrstuvwxyz,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: \"abcdefghijklmnopqrstuvwx...\" is not a "
                  "number like 2, -1 or 0.5"},
        FailsCase{"EmptyField", "Level\n1,,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 2: the field is empty"},
        FailsCase{"BlankField", "Level\n1,2,0,0\n1, \t,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 2, field x, line 3: the field is empty", 1},
        FailsCase{"TwoCommasAtTheEnd", "Level\n1,2,0,0,,\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 2, field type, line 2: the field is empty", 1},
        // The block type.
        FailsCase{"FractionalType", "Level\n1.5,2,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field type, line 2: \"1.5\" is not a whole number"},
        FailsCase{"TypeAboveTheRange", "Level\n32768,2,0,0\n", ErrorKind::Overflow,
                  "Overflow: f.txt: record 1, field type, line 2: \"32768\" is outside -32768..32767"},
        FailsCase{"TypeBelowTheRange", "Level\n-32769,2,0,0\n", ErrorKind::Overflow,
                  "Overflow: f.txt: record 1, field type, line 2: \"-32769\" is outside -32768..32767"},
        FailsCase{"TypeFarOutOfRange", "Level\n000099999999999,2,0,0\n", ErrorKind::Overflow,
                  "Overflow: f.txt: record 1, field type, line 2: \"000099999999999\" is outside -32768..32767"},
        // A coordinate beyond any 64-bit float.
        FailsCase{"CoordinateTooLarge", "Level\n1,1" + std::string(400, '0') + ",0,0\n", ErrorKind::Overflow,
                  "Overflow: f.txt: record 1, field x, line 2: \"100000000000000000000000...\" is too large"},
        // The line in a message counts CR, LF and CRLF once each.
        FailsCase{"LineCountWithCrLf", "Level\r\n1,2,0,0\r\n\r\n1,x,0,0\r\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 2, field x, line 4: \"x\" is not a number like 2, -1 or 0.5", 1},
        FailsCase{"LineCountWithLoneCr", "Level\r1,2,0,0\r\r1,x,0,0\r", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 2, field x, line 4: \"x\" is not a number like 2, -1 or 0.5", 1},
        FailsCase{"LineCountAfterAQuotedHeaderOverLines", "\"a\r\nb\"\n1,x,0,0\n", ErrorKind::TypeMismatch,
                  "Type mismatch: f.txt: record 1, field x, line 3: \"x\" is not a number like 2, -1 or 0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk

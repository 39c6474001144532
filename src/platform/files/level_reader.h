#pragma once
// Reads the fields of a level file, one after the other, from the file's bytes
// as they are needed: only a piece of the file and the field being read are
// held, however long the file is.
//
// The rules, all of them (docs/levels.md tells players the same):
// - A field ends at a comma or a line break. A line break is LF, CR or CRLF;
//   CRLF is one line break, not two.
// - Blanks (spaces and tabs) and line breaks in front of a field are skipped,
//   so empty lines are skipped wherever they are, and a record may end its line
//   with a comma and go on in the next line. Blanks behind a value are ignored.
// - A UTF-8 byte order mark at the very start of the file is ignored.
// - Text field (the header): if it begins with a double quote it runs to the
//   next double quote, commas and line breaks included, and whatever follows
//   the closing quote up to the next comma or line break belongs to it too.
//   Otherwise it runs to the next comma or line break. Since empty lines are
//   skipped, the header is the first non-empty line's first field.
// - Number field: digits with an optional sign and an optional fractional part
//   after a period, such as 2, -1, +3, 0.5, .5 or "5.". Nothing else: no
//   exponents (1e3), no quotes, no thousands separators, no inf or nan. The
//   period is the only decimal mark; a comma always ends the field. Anything
//   else, an empty field (",,") included, is "Type mismatch". A number too
//   large for a 64-bit float is "Overflow"; one too small becomes 0.
// - Whole-number field (the block type): a number field whose value is whole.
//   A fraction other than zeros ("1.5") is "Type mismatch" rather than being
//   rounded, because a rounded type silently turns a plain block into a
//   radioactive or win block; "2.0" is 2. Outside -32768..32767 is "Overflow".
// - A field asked for when only blanks and line breaks are left, or a quoted
//   header without its closing quote, is "Input past end of file".
// - atEnd() is true when only blanks and line breaks are left, so a file may end
//   after the last value, after its line break, or after more empty lines.
//
// Every error names the file and the field it was reading, and for a value the
// line it is on, so a hand-edited level tells its author what to mend.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"

namespace zk {

// Where the bytes come from: fills buffer with up to size bytes and returns how
// many, 0 at the end (DataFile::read for a level file).
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

class LevelReader {
public:
    // fileName only appears in error messages. The first bytes are taken at once.
    LevelReader(ByteSource source, std::string fileName);
    // Bytes already in memory (tests, the fuzzer).
    LevelReader(std::string bytes, std::string fileName);

    // Each read takes the name of the field for its error messages
    // ("header", "record 3, field y").
    std::string readText(const ErrorText& field);
    int16_t readInt16(const ErrorText& field);
    double readDouble(const ErrorText& field);
    // Steps over the blanks and line breaks it looks at.
    bool atEnd();

private:
    // True when the byte `ahead` places after the current one is there, taking
    // more bytes from the source when the buffer holds too few.
    bool hasByteAhead(std::size_t ahead = 0);
    void skipByteOrderMark();
    // The value of the next number field, blanks trimmed; raises when there is none.
    std::string_view nextValue(const ErrorText& field);
    // Steps over one comma or one line break, if the next byte starts one.
    void skipSeparator();
    void skipBlanksAndLineBreaks();
    bool atLineBreak();
    void appendToFieldEnd(std::string& text);
    // Steps over the line break at the current byte and returns it.
    std::string_view skipLineBreak();
    // Raises kind naming the file, the field and the line of the value.
    [[noreturn]] void failValue(ErrorKind kind, const ErrorText& field, const ErrorText& why) const;

    ByteSource source_;
    std::string buffer_;  // bytes taken from the source; those before pos_ are read
    std::string value_;   // the number field read last
    std::string fileName_;
    std::size_t pos_ = 0;
    int line_ = 1;       // line of pos_, counting from 1
    int valueLine_ = 1;  // line of the value read last
};

}  // namespace zk

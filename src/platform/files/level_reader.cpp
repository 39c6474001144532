#include "platform/files/level_reader.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace zk {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A value as the player wrote it, for a message: at most 24 bytes, anything
// unprintable shown as '?'.
std::string quotedForMessage(std::string_view value) {
    constexpr std::size_t kMostBytesQuoted = 24;
    std::string text = "\"";
    for (char c : value.substr(0, kMostBytesQuoted)) text += (c >= 0x20 && c <= 0x7e) ? c : '?';
    if (value.size() > kMostBytesQuoted) text += "...";
    return text + "\"";
}

// What a field holding value, not a plain decimal number, is told. A
// function, not a table entry, so that no pointer to the words is kept as
// data of its own.
ErrorText notanumber(std::string_view value) {
    return ErrorText(errortext("errors", "%1 is not a number like 2, -1 or 0.5"), {quotedForMessage(value)});
}

// A plain decimal number taken apart: sign, digits before and after the period.

struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};

// Splits value as [+-]digits[.digits]; either digit run may be empty, not both.
// False for anything else.
bool splitDecimal(std::string_view value, DecimalParts& parts) {
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) parts.negative = value[i++] == '-';
    const std::size_t wholeStart = i;
    while (i < value.size() && isDigit(value[i])) ++i;
    parts.whole = value.substr(wholeStart, i - wholeStart);
    if (i < value.size() && value[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < value.size() && isDigit(value[i])) ++i;
        parts.fraction = value.substr(fractionStart, i - fractionStart);
    }
    return i == value.size() && !(parts.whole.empty() && parts.fraction.empty());
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

}  // namespace

// Bytes taken from the source at a time.
constexpr std::size_t kBytesPerRead = std::size_t{64} * 1024;

LevelReader::LevelReader(ByteSource source, std::string fileName)
    : source_(std::move(source)), fileName_(std::move(fileName)) {
    skipByteOrderMark();
}

LevelReader::LevelReader(std::string bytes, std::string fileName)
    : buffer_(std::move(bytes)), fileName_(std::move(fileName)) {
    skipByteOrderMark();
}

bool LevelReader::hasByteAhead(std::size_t ahead) {
    while (pos_ + ahead >= buffer_.size()) {
        if (!source_) return false;
        // What was read goes; what is left moves to the front.
        buffer_.erase(0, pos_);
        pos_ = 0;
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + kBytesPerRead);
        const std::size_t got = source_(buffer_.data() + kept, kBytesPerRead);
        buffer_.resize(kept + got);
        if (got == 0) {
            source_ = nullptr;
            return false;
        }
    }
    return true;
}

// Some editors start a file with a UTF-8 byte order mark.
void LevelReader::skipByteOrderMark() {
    if (hasByteAhead(2) && std::string_view(buffer_).substr(pos_, 3) == "\xEF\xBB\xBF") pos_ += 3;
}

bool LevelReader::atLineBreak() { return hasByteAhead() && (buffer_[pos_] == '\r' || buffer_[pos_] == '\n'); }

// CR, LF and CRLF are one line break each.
std::string_view LevelReader::skipLineBreak() {
    ++line_;
    if (buffer_[pos_] == '\n') {
        ++pos_;
        return "\n";
    }
    const bool crlf = hasByteAhead(1) && buffer_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
    return crlf ? "\r\n" : "\r";
}

void LevelReader::skipBlanksAndLineBreaks() {
    while (hasByteAhead()) {
        if (isBlank(buffer_[pos_]))
            ++pos_;
        else if (atLineBreak())
            skipLineBreak();
        else
            break;
    }
}

void LevelReader::skipSeparator() {
    if (!hasByteAhead()) return;
    if (buffer_[pos_] == ',')
        ++pos_;
    else if (atLineBreak())
        skipLineBreak();
}

bool LevelReader::atEnd() {
    skipBlanksAndLineBreaks();
    return !hasByteAhead();
}

void LevelReader::failValue(ErrorKind kind, const ErrorText& field, const ErrorText& why) const {
    raise(kind, errortext("errors", "%1: %2, line %3: %4"), fileName_, field, std::to_string(valueLine_), why);
}

// The rest of the field up to the next comma or line break, appended to text
// with the blanks behind it trimmed.
void LevelReader::appendToFieldEnd(std::string& text) {
    const std::size_t start = text.size();
    while (hasByteAhead() && buffer_[pos_] != ',' && !atLineBreak()) text += buffer_[pos_++];
    std::size_t end = text.size();
    while (end > start && isBlank(text[end - 1])) --end;
    text.resize(end);
}

std::string_view LevelReader::nextValue(const ErrorText& field) {
    skipBlanksAndLineBreaks();
    if (!hasByteAhead()) raise(ErrorKind::InputPastEndOfFile, errortext("errors", "%1: %2"), fileName_, field);
    valueLine_ = line_;
    value_.clear();
    appendToFieldEnd(value_);
    skipSeparator();
    if (value_.empty()) failValue(ErrorKind::TypeMismatch, field, errortext("errors", "the field is empty"));
    return value_;
}

std::string LevelReader::readText(const ErrorText& field) {
    skipBlanksAndLineBreaks();
    if (!hasByteAhead()) raise(ErrorKind::InputPastEndOfFile, errortext("errors", "%1: %2"), fileName_, field);
    std::string text;
    if (buffer_[pos_] == '"') {
        ++pos_;
        for (;;) {
            if (!hasByteAhead())
                raise(ErrorKind::InputPastEndOfFile, errortext("errors", "%1: %2: the closing quote is missing"),
                      fileName_, field);
            if (buffer_[pos_] == '"') break;
            // Keep the line count right across line breaks inside the quotes.
            if (atLineBreak()) {
                text += skipLineBreak();
            } else {
                text += buffer_[pos_++];
            }
        }
        ++pos_;
    }
    // Up to the next comma or line break; after a closing quote this is
    // whatever followed it on its line.
    appendToFieldEnd(text);
    skipSeparator();
    return text;
}

double LevelReader::readDouble(const ErrorText& field) {
    const std::string_view value = nextValue(field);
    DecimalParts parts;
    if (!splitDecimal(value, parts)) failValue(ErrorKind::TypeMismatch, field, notanumber(value));
    // from_chars reads the same digits but knows no plus sign.
    const std::string_view digits = value.front() == '+' ? value.substr(1) : value;
    double number = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero whole part means too large; else too small.
        if (!withoutLeadingZeros(parts.whole).empty())
            failValue(ErrorKind::Overflow, field,
                      ErrorText(errortext("errors", "%1 is too large"), {quotedForMessage(value)}));
        number = parts.negative ? -0.0 : 0.0;
    } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        failValue(ErrorKind::TypeMismatch, field, notanumber(value));
    }
    return number;
}

int16_t LevelReader::readInt16(const ErrorText& field) {
    const std::string_view value = nextValue(field);
    DecimalParts parts;
    if (!splitDecimal(value, parts)) failValue(ErrorKind::TypeMismatch, field, notanumber(value));
    if (parts.fraction.find_first_not_of('0') != std::string_view::npos)
        failValue(ErrorKind::TypeMismatch, field,
                  ErrorText(errortext("errors", "%1 is not a whole number"), {quotedForMessage(value)}));
    const std::string_view whole = withoutLeadingZeros(parts.whole);
    // Six digits or more never fit; five fit a 32-bit value for the range check.
    int32_t magnitude = 0;
    if (whole.size() > 5)
        magnitude = std::numeric_limits<int32_t>::max();
    else
        for (char c : whole) magnitude = magnitude * 10 + (c - '0');
    const int32_t number = parts.negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        failValue(ErrorKind::Overflow, field,
                  ErrorText(errortext("errors", "%1 is outside -32768..32767"), {quotedForMessage(value)}));
    return static_cast<int16_t>(number);
}

}  // namespace zk

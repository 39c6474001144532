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
std::string shown(std::string_view value) {
    constexpr std::size_t kMost = 24;
    std::string text = "\"";
    for (char c : value.substr(0, kMost)) text += (c >= 0x20 && c <= 0x7e) ? c : '?';
    if (value.size() > kMost) text += "...";
    return text + "\"";
}

// A plain decimal number taken apart: sign, digits before and after the period.
// What a field that is not a plain decimal number is told.
constexpr std::string_view kNotANumber = " is not a number like 2, -1 or 0.5";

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

LevelReader::LevelReader(std::string bytes, std::string fileName)
    : bytes_(std::move(bytes)), fileName_(std::move(fileName)) {
    // Some editors start a file with a UTF-8 byte order mark.
    if (std::string_view(bytes_).starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

bool LevelReader::atLineBreak() const {
    return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

// CR, LF and CRLF are one line break each.
void LevelReader::skipLineBreak() {
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

void LevelReader::skipBlanksAndLineBreaks() {
    while (pos_ < bytes_.size()) {
        if (isBlank(bytes_[pos_])) ++pos_;
        else if (atLineBreak()) skipLineBreak();
        else break;
    }
}

void LevelReader::skipSeparator() {
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') ++pos_;
    else if (atLineBreak()) skipLineBreak();
}

bool LevelReader::atEnd() const {
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (!isBlank(c) && c != '\r' && c != '\n') return false;
    }
    return true;
}

void LevelReader::failValue(ErrorKind kind, std::string_view field, std::string_view why) const {
    raise(kind, fileName_ + ": " + std::string(field) + ", line " + std::to_string(valueLine_) + ": " +
                    std::string(why));
}

std::string_view LevelReader::nextValue(std::string_view field) {
    skipBlanksAndLineBreaks();
    if (pos_ >= bytes_.size()) raise(ErrorKind::InputPastEndOfFile, fileName_ + ": " + std::string(field));
    valueLine_ = line_;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !atLineBreak()) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(bytes_[end - 1])) --end;
    skipSeparator();
    const std::string_view value = std::string_view(bytes_).substr(start, end - start);
    if (value.empty()) failValue(ErrorKind::TypeMismatch, field, "the field is empty");
    return value;
}

std::string LevelReader::readText(std::string_view field) {
    skipBlanksAndLineBreaks();
    if (pos_ >= bytes_.size()) raise(ErrorKind::InputPastEndOfFile, fileName_ + ": " + std::string(field));
    const std::size_t start = pos_;
    std::string text;
    if (bytes_[pos_] == '"') {
        const std::size_t close = bytes_.find('"', pos_ + 1);
        if (close == std::string::npos)
            raise(ErrorKind::InputPastEndOfFile,
                  fileName_ + ": " + std::string(field) + ": the closing quote is missing");
        text = bytes_.substr(pos_ + 1, close - pos_ - 1);
        // Keep the line count right across line breaks inside the quotes.
        for (++pos_; pos_ < close;) {
            if (atLineBreak()) skipLineBreak();
            else ++pos_;
        }
        ++pos_;
    }
    // Up to the next comma or line break; after a closing quote this is
    // whatever followed it on its line.
    const std::size_t rest = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !atLineBreak()) ++pos_;
    std::size_t end = pos_;
    while (end > rest && isBlank(bytes_[end - 1])) --end;
    if (bytes_[start] == '"') text += bytes_.substr(rest, end - rest);
    else text = bytes_.substr(start, end - start);
    skipSeparator();
    return text;
}

double LevelReader::readDouble(std::string_view field) {
    const std::string_view value = nextValue(field);
    DecimalParts parts;
    if (!splitDecimal(value, parts))
        failValue(ErrorKind::TypeMismatch, field, shown(value) + std::string(kNotANumber));
    // from_chars reads the same digits but knows no plus sign.
    const std::string_view digits = value.front() == '+' ? value.substr(1) : value;
    double number = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero whole part means too large; else too small.
        if (!withoutLeadingZeros(parts.whole).empty())
            failValue(ErrorKind::Overflow, field, shown(value) + " is too large");
        number = parts.negative ? -0.0 : 0.0;
    } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        failValue(ErrorKind::TypeMismatch, field, shown(value) + std::string(kNotANumber));
    }
    return number;
}

int16_t LevelReader::readInt16(std::string_view field) {
    const std::string_view value = nextValue(field);
    DecimalParts parts;
    if (!splitDecimal(value, parts))
        failValue(ErrorKind::TypeMismatch, field, shown(value) + std::string(kNotANumber));
    if (parts.fraction.find_first_not_of('0') != std::string_view::npos)
        failValue(ErrorKind::TypeMismatch, field, shown(value) + " is not a whole number");
    const std::string_view whole = withoutLeadingZeros(parts.whole);
    // Six digits or more never fit; five fit a 32-bit value for the range check.
    int32_t magnitude = 0;
    if (whole.size() > 5) magnitude = std::numeric_limits<int32_t>::max();
    else
        for (char c : whole) magnitude = magnitude * 10 + (c - '0');
    const int32_t number = parts.negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        failValue(ErrorKind::Overflow, field, shown(value) + " is outside -32768..32767");
    return static_cast<int16_t>(number);
}

}  // namespace zk

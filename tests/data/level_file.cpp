/*
 * Turns the text of a level into its header and a list of block records. readLevelFile loads the
 * whole file and hands it to parseLevel, which takes the header off the front, cuts the rest into
 * fields and converts them four at a time. Bad input ends in a std::runtime_error, so a caller
 * does not get a half-read level.
 */
#include "level_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zk::test {

namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }

double number(const std::string& field) {
    double value = 0;
    // from_chars reports success once it has read a leading number, so end must be checked too:
    // "12x" would otherwise pass as 12.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        throw std::runtime_error("not a number: \"" + field + "\"");
    return value;
}

}  // namespace

LevelFile parseLevel(const std::string& text) {
    LevelFile level;
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) throw std::runtime_error("empty file");

    // The header: quoted up to the next quote, otherwise up to the first
    // comma or line break.
    if (text[at] == '"') {
        const size_t close = text.find('"', at + 1);
        if (close == std::string::npos) throw std::runtime_error("the header's quote is never closed");
        level.header = text.substr(at + 1, close - at - 1);
        at = text.find_first_not_of(' ', close + 1);
        if (at != std::string::npos && text[at] != ',' && !isBreak(text[at]))
            throw std::runtime_error("text after the quoted header");
    } else {
        const size_t end = text.find_first_of(",\r\n", at);
        level.header = text.substr(at, end - at);
        at = end;
    }

    // The rest: fields between commas and line breaks; empty lines carry none.
    std::vector<std::string> fields;
    std::string field;
    bool inField = false;
    // Starts after the separator that closed the header and runs one step past the text, where a
    // made-up line break flushes a last field without one.
    for (size_t i = at == std::string::npos ? text.size() : at + 1; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == ',' || isBreak(c)) {
            // A comma closes a field even when it is empty, so "1,,3" yields an empty field that
            // number() rejects.
            if (c == ',' || inField) fields.push_back(field);
            field.clear();
            inField = false;
        } else if (c != ' ' || inField) {
            field += c;
            inField = true;
        }
    }
    if (fields.size() % 4 != 0) throw std::runtime_error("the last record is cut short");
    for (size_t i = 0; i < fields.size(); i += 4) {
        const double type = number(fields[i]);
        if (type != std::floor(type)) throw std::runtime_error("a fractional block type");
        level.records.push_back({int(type), number(fields[i + 1]), number(fields[i + 2]), number(fields[i + 3])});
    }
    return level;
}

LevelFile readLevelFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return parseLevel(text.str());
}

}  // namespace zk::test

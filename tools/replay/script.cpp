/*
 * Parses a whole replay script into commands, stopping at the first fault. Each line loses its
 * comment, is split into words, and is then matched by its first word, which decides how many
 * arguments it takes and how they are read. Numbers are range checked here, so that the player's
 * later casts to 16 and 32 bits keep their value.
 */
#include "script.h"

#include <limits>
#include <sstream>

#include "platform/runtime/word_number.h"

namespace zk::replay {

namespace {

// Both bounds are allowed: with the 16-bit range 32767 passes and 32768 raises the range error.
int64_t wholeNumber(const std::string& word, int64_t lo, int64_t hi, int line) {
    const auto value = wordnumber<int64_t>(word);
    if (!value) throw ScriptError(line, "not a whole number: " + word);
    if (*value < lo || *value > hi)
        throw ScriptError(line, word + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return *value;
}

double realNumber(const std::string& word, int line) {
    const auto value = wordnumber<double>(word);
    if (!value) throw ScriptError(line, "not a number: " + word);
    return *value;
}

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

}  // namespace

std::vector<Command> parseScript(const std::string& text) {
    std::vector<Command> script;
    std::istringstream lines(text);
    std::string raw;
    for (int line = 1; std::getline(lines, raw); ++line) {
        // The cut is made at the first '#' wherever it stands, so a level's path cannot contain
        // one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        // Skipped lines still advance the counter in the loop's header, so errors name the line as
        // an editor shows it.
        if (words.empty()) continue;

        const std::string& verb = words[0];
        const std::size_t args = words.size() - 1;
        // Has to run before a branch indexes words. For update, which takes 0 to 1, a second
        // argument gives "update takes 0 or 1 argument".
        auto expect = [&](std::size_t lo, std::size_t hi) {
            if (args < lo || args > hi)
                throw ScriptError(
                    line, verb + " takes " +
                              (lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi)) +
                              " argument" + (hi == 1 ? "" : "s"));
        };
        // Camera is only a starting value; each accepted verb sets its own op.
        Command c{Op::Camera, line, {}, {}, 0};
        if (verb == "level") {
            expect(1, 1);
            // Only stored commands count, so comments and blank lines may precede level. The
            // player looks for it in the first command alone and passes over it later.
            if (!script.empty()) throw ScriptError(line, "level must be the script's first command");
            c.op = Op::Level;
            c.text = words[1];
        } else if (verb == "block") {
            expect(4, 4);
            c.op = Op::Block;
            // A 16-bit whole number fits a double exactly, so it can share the list with the
            // coordinates.
            c.values.push_back(double(wholeNumber(words[1], kInt16Min, kInt16Max, line)));
            for (int i = 2; i <= 4; ++i) c.values.push_back(realNumber(words[i], line));
        } else if (verb == "pos") {
            expect(3, 3);
            c.op = Op::Pos;
            for (int i = 1; i <= 3; ++i) c.values.push_back(realNumber(words[i], line));
        } else if (verb == "tick") {
            expect(1, 1);
            c.op = Op::Tick;
            c.whole = wholeNumber(words[1], kInt32Min, kInt32Max, line);
        } else if (verb == "keydown" || verb == "keyup") {
            expect(1, 1);
            c.op = verb == "keydown" ? Op::KeyDown : Op::KeyUp;
            c.whole = wholeNumber(words[1], kInt16Min, kInt16Max, line);
        } else if (verb == "mousedown" || verb == "mousemove" || verb == "mouseup") {
            expect(3, 3);
            c.op = verb == "mousedown" ? Op::MouseDown : verb == "mousemove" ? Op::MouseMove : Op::MouseUp;
            c.values.push_back(double(wholeNumber(words[1], kInt16Min, kInt16Max, line)));
            c.values.push_back(realNumber(words[2], line));
            c.values.push_back(realNumber(words[3], line));
        } else if (verb == "update") {
            expect(0, 1);
            c.op = Op::Update;
            // Without a count one update runs; a count of 0 is accepted and runs none.
            c.whole = args == 1 ? wholeNumber(words[1], 0, kInt32Max, line) : 1;
        } else if (verb == "camera") {
            expect(0, 0);
            c.op = Op::Camera;
        } else {
            throw ScriptError(line, "unknown command: " + verb);
        }
        script.push_back(std::move(c));
    }
    return script;
}

}  // namespace zk::replay

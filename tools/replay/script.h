#pragma once
// A replay script: one command a line, whitespace separated, '#' starts a
// comment. The whole script is parsed and checked before anything runs.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk::replay {

enum class Op { Level, Block, Pos, Tick, KeyDown, KeyUp, MouseDown, MouseMove, MouseUp, Update, Camera };

struct Command {
    Op op;
    int line = 0;
    std::string text;            // level: the file
    std::vector<double> values;  // block T X Z Y, pos X Y Z, mouse* B X Y
    int64_t whole = 0;           // tick N, key* CODE, update N
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

// Parses the text of a script; raises ScriptError for the first malformed line.
std::vector<Command> parseScript(const std::string& text);

}  // namespace zk::replay

// docs/recordings.md's table of a run file's lines is the game's own list of
// records: the same lines, in the same order, with the same fields.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "world/run/run_file.h"

namespace zk::test {
namespace {

// How the docs name each field.
const char* docname(RunField field) {
    switch (field) {
    case RunField::tick: return "D";
    case RunField::outcome: return "OUTCOME";
    case RunField::code: return "CODE";
    case RunField::buttons: return "BUTTONS";
    case RunField::shift: return "SHIFT";
    case RunField::x: return "X";
    case RunField::y: return "Y";
    }
    return "?";
}

// The lines the docs should list: the two that open a run, each record's,
// and the end.
std::vector<std::string> listedLines() {
    std::vector<std::string> lines{std::string(kRunFileMagic) + " V", "level SHA256 NAME"};
    for (const RunRecord& record : kRunRecords) {
        std::string line = record.word;
        for (std::size_t i = 0; i < record.count; ++i) line += std::string(" ") + docname(record.fields[i]);
        lines.push_back(line);
    }
    lines.push_back("end HOW");
    return lines;
}

// The `code` in the first column of each row of the docs' table of lines.
std::vector<std::string> documentedLines() {
    std::ifstream doc(ZEFFIK_SOURCE_DIR "/docs/recordings.md");
    std::vector<std::string> lines;
    std::string row;
    bool inside = false;
    while (std::getline(doc, row)) {
        if (row.starts_with("| Line | Holds |")) {
            inside = true;
            continue;
        }
        if (!inside || row.starts_with("|---")) continue;
        if (!row.starts_with("|")) break;
        const std::string cell = row.substr(1, row.find('|', 1) - 1);
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            lines.push_back(cell.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    return lines;
}

TEST(RecordingsDoc, ListsEveryLineOfARunAsTheGameWritesIt) { EXPECT_EQ(documentedLines(), listedLines()); }

}  // namespace
}  // namespace zk::test

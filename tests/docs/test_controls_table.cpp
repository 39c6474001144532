// README's table of controls is the game's own table of keys: the same rows,
// in the same order, with the same words; and the manual page says what each
// of those keys does.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/keys/key_table.h"

namespace zk::test {
namespace {

// The table as README writes it, made from the key table.
std::string tableOfControls() {
    std::string table = "| Key / mouse | Gamepad | What it does |\n|---|---|---|\n";
    for (const KeyRow& row : kKeyTable)
        table += std::string("| ") + row.keys + " | " + row.pad + " | " + row.does + " |\n";
    return table;
}

// README's table: its lines from the header to the first line that is not a row.
std::string readmeTable() {
    std::ifstream readme(ZEFFIK_SOURCE_DIR "/README.md");
    std::string line, table;
    bool inside = false;
    while (std::getline(readme, line)) {
        if (line.starts_with("| Key / mouse |")) inside = true;
        if (!inside) continue;
        if (!line.starts_with("|")) break;
        table += line + "\n";
    }
    return table;
}

TEST(ControlsTable, ReadmeListsEveryKeyAsTheGameDoes) { EXPECT_EQ(readmeTable(), tableOfControls()); }

// The keys the manual page's CONTROLS names: the tag of each .TP up to the
// first paragraph after them.
std::set<std::string> manualKeys() {
    std::ifstream page(ZEFFIK_SOURCE_DIR "/packaging/zeffik3d.6.in");
    std::set<std::string> keys;
    std::string line;
    bool inside = false, tag = false;
    while (std::getline(page, line)) {
        if (line == ".SH CONTROLS") {
            inside = true;
        } else if (inside && (line.starts_with(".PP") || line.starts_with(".SH"))) {
            break;
        } else if (inside && line == ".TP") {
            tag = true;
        } else if (tag && line.starts_with(".B ")) {
            keys.insert(line.substr(3));
            tag = false;
        }
    }
    return keys;
}

TEST(ControlsTable, TheManualPageNamesEveryKey) {
    std::set<std::string> keys;
    for (const KeyRow& row : kKeyTable) keys.insert(row.keys);
    EXPECT_EQ(manualKeys(), keys);
}

}  // namespace
}  // namespace zk::test

// README's table of controls is the game's own table of keys: the same rows,
// in the same order, with the same words.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
}  // namespace zk::test

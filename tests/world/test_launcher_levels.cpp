// The launcher's ways to a level of the player's own, headless: a level file
// added (from the file dialog or dropped on the launcher) is checked by the
// loader and copied into the player's levels folder under a free name, and
// "New level" and "Edit" open the level maker, on a copy for a shipped level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "launcher/Form1.h"
#include "platform/window/toolkit.h"
#include "world/make/level_maker.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// Drives the launcher form without a window and checks what it leaves in its list, in the message
// boxes and on disk. Dialogs are answered from plain fields: a test sets the file name or the yes
// before it calls the launcher, then reads back the messages and the number of questions. The
// fixture sets the folders and loads the form, so a test starts with a filled list. Files to add
// are written to one temporary folder, and copies are looked for in another.
class AnsweringToolkit : public HeadlessToolkit {
public:
    void MsgBox(const std::string& text) override { messages.push_back(text); }
    std::string OpenFileName(const std::string&, const std::string&) override { return chosen; }
    bool AskYesNo(const std::string&) override {
        ++asked;
        return yes;
    }
    std::vector<std::string> messages;
    std::string chosen;
    int asked = 0;
    bool yes = false;
};

std::string readall(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LauncherLevels : public testing::Test {
protected:
    // The folders have to be set before Form_Load, which fills the list from them. The levels
    // folder is named here but not made, so the copies found in it later also show that the
    // launcher makes it.
    LauncherLevels() {
        files.folders.program = ZEFFIK_GAME_DIR;
        files.folders.playerLevels = (fs::path(home.path().toStdString()) / "levels").string();
        launcher.Form_Load();
    }
    fs::path outside(const std::string& name, const std::string& text) const {
        fs::path path = fs::path(elsewhere.path().toStdString()) / name;
        std::ofstream(path) << text;
        return path;
    }
    // Newly added levels are expected at the end of the list. The list must not be empty, as the
    // index would then be -1.
    std::string last() const { return launcher.List1.List(launcher.List1.ListCount() - 1); }
    fs::path players(const std::string& name) const { return fs::path(files.folders.playerLevels) / name; }

    QTemporaryDir home, elsewhere;
    AnsweringToolkit toolkit;
    GameFiles files;
    // Declared after toolkit and files because it is built from both.
    Form1 launcher{toolkit, files};
};

// The cases build on each other: the second mine.txt finds the name taken by the first and becomes
// "mine 2.txt".
TEST_F(LauncherLevels, AnAddedLevelIsCopiedUnderAFreeNameListedAndSelected) {
    const struct {
        const char* given;
        const char* listed;
    } cases[] = {
        {"mine.txt", "mine.txt"},
        {"mine.txt", "mine 2.txt"},
        // A shipped level's name stays the shipped level's.
        {"01-first-steps.txt", "01-first-steps 2.txt"},
    };
    const std::string level = "Mine\n4,0,1,0\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        toolkit.chosen = outside(c.given, level).string();
        launcher.addlevelfromdialog();
        EXPECT_TRUE(toolkit.messages.empty());
        EXPECT_EQ(last(), c.listed);
        EXPECT_EQ(launcher.List1.ListIndex(), launcher.List1.ListCount() - 1);
        EXPECT_EQ(readall(players(c.listed)), level);
    }
}

// The bad file has "one" where the number for z belongs. Its refusal must not stop the good file
// of the same drop from being added.
TEST_F(LauncherLevels, DroppedFilesAreAddedAndOneTheGameDoesNotLoadIsRefusedWithTheLoadersWords) {
    const int before = launcher.List1.ListCount();
    launcher.Form_FilesDropped(
        {outside("good.txt", "Good\n4,0,1,0\n").string(), outside("bad.txt", "Bad\n4,0,one,0\n").string()});
    EXPECT_EQ(launcher.List1.ListCount(), before + 1);
    EXPECT_EQ(last(), "good.txt");
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_NE(toolkit.messages[0].find("Type mismatch"), std::string::npos) << toolkit.messages[0];
    EXPECT_FALSE(fs::exists(players("bad.txt")));
}

TEST_F(LauncherLevels, EditOpensTheMakerOnACopyOfAShippedLevel) {
    int shipped = -1;
    for (int i = 0; i < launcher.List1.ListCount() && shipped < 0; ++i)
        if (launcher.List1.List(i) == "01-first-steps.txt") shipped = i;
    ASSERT_GE(shipped, 0);
    const fs::path original = fs::path(ZEFFIK_GAME_DIR) / "01-first-steps.txt";
    const std::string before = readall(original);
    launcher.List1.setListIndex(shipped);
    launcher.editselected();
    // The cast gives null when the open game is not the level maker, so the assertion has to come
    // before the first use.
    auto* maker = dynamic_cast<LevelMaker*>(launcher.game());
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->path(), players("01-first-steps 2.txt").string());
    EXPECT_EQ(readall(maker->path()), before);
    EXPECT_FALSE(maker->draft().blocks().empty());
    EXPECT_EQ(readall(original), before);
}

// The maker gets its path at once, but the file must not exist until something is saved.
TEST_F(LauncherLevels, NewLevelOpensTheMakerOnAFileMadeAtTheFirstSave) {
    launcher.newlevel();
    auto* maker = dynamic_cast<LevelMaker*>(launcher.game());
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->path(), players("New level.txt").string());
    EXPECT_FALSE(fs::exists(maker->path()));
    EXPECT_TRUE(maker->draft().blocks().empty());
}

TEST_F(LauncherLevels, LeavingTheMakerWithChangesNotSavedAsksFirst) {
    launcher.newlevel();
    auto* maker = dynamic_cast<LevelMaker*>(launcher.game());
    ASSERT_NE(maker, nullptr);
    EXPECT_TRUE(maker->Form_QueryUnload());
    EXPECT_EQ(toolkit.asked, 0);
    maker->Form_KeyDown(vbKey1, 0);
    // The questions below depend on a changed draft, so the test stops here if the key placed
    // nothing.
    ASSERT_TRUE(maker->draft().changed());
    toolkit.yes = false;
    maker->Form_KeyDown(vbKeyEscape, 0);
    EXPECT_EQ(toolkit.asked, 1);
    EXPECT_FALSE(toolkit.quitting());
    EXPECT_FALSE(maker->Form_QueryUnload());
    toolkit.yes = true;
    maker->Form_KeyDown(vbKeyEscape, 0);
    EXPECT_TRUE(toolkit.quitting());
}

}  // namespace
}  // namespace zk

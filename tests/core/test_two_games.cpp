// Two games in one process, each with its own toolkit and its own files, as
// the solver of the level maker will run them side by side: what one game's
// player presses, what its recorder watches, what it keeps and what it could
// not keep, the other never sees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../kept_in_memory.h"
#include "game/frmZeffik.h"
#include "platform/files/dir.h"
#include "platform/keys/keys.h"
#include "platform/runtime/game_files.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"

namespace zk::test {
namespace {

class BoxesKept : public HeadlessToolkit {
public:
    void MsgBox(const std::string& text) override { boxes.push_back(text); }
    void Beep() override {}
    std::vector<std::string> boxes;
};

// One game: its toolkit, its launcher on it, its files, its window.
struct OneGame {
    BoxesKept toolkit;
    Window launcher{toolkit};
    GameFiles files;
    frmZeffik game{launcher, files};
};

TEST(TwoToolkits, EachWindowIsShownWithItsOwnToolkitAndItsPartsAreItsOwn) {
    OneGame one, other;
    EXPECT_EQ(&one.game.toolkit(), &one.toolkit);
    EXPECT_EQ(&other.game.toolkit(), &other.toolkit);

    // A box of one game: its toolkit shows it and its watcher sees it.
    std::vector<std::string> watched;
    one.toolkit.watcher().messagebox = [&](const std::string& text) { watched.push_back("one " + text); };
    other.toolkit.watcher().messagebox = [&](const std::string& text) { watched.push_back("other " + text); };
    one.game.MsgBox("You Win");
    EXPECT_EQ(watched, std::vector<std::string>{"one You Win"});
    EXPECT_EQ(one.toolkit.boxes, std::vector<std::string>{"You Win"});
    EXPECT_TRUE(other.toolkit.boxes.empty());

    // A first press counted for one game's windows only.
    one.toolkit.presses().count(vbKeyF2);
    EXPECT_EQ(one.game.toolkit().presses().of(vbKeyF2), 1u);
    EXPECT_EQ(other.game.toolkit().presses().of(vbKeyF2), 0u);

    // One game's tap holds its player's keys back; the other's keys go on.
    one.toolkit.inputtap() = [](Window&, const WindowInput&) { return false; };
    deliverinput(one.game, {WindowInput::KeyDown, vbKeyUp, 0});
    deliverinput(other.game, {WindowInput::KeyDown, vbKeyUp, 0});
    EXPECT_EQ(one.game.keystate[vbKeyUp], 0);
    EXPECT_NE(other.game.keystate[vbKeyUp], 0);
}

TEST(TwoToolkits, EachKeepsItsOwnSettingsAndSaysItsOwnFaultsOnce) {
    OneGame one, other;
    KeptInMemory kept;
    one.files.keepSettingsIn(&kept);
    one.game.files().settings().keepSwitch("overlays/shadow", false);
    EXPECT_FALSE(one.game.files().settings().keptSwitch("overlays/shadow", true));
    EXPECT_TRUE(other.game.files().settings().keptSwitch("overlays/shadow", true)) << "the other keeps nothing";

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(one.files.faults.tell(errortext("errors", "the best times"), "a full disk"));
    EXPECT_FALSE(one.files.faults.tell(errortext("errors", "the best times"), "a full disk")) << "said once";
    EXPECT_TRUE(other.files.faults.tell(errortext("errors", "the best times"), "a full disk"))
        << "the other game says its own";
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(one.files.faults.next(), "Could not keep the best times");
    EXPECT_EQ(one.files.faults.next(), std::nullopt);
    EXPECT_EQ(other.files.faults.next(), "Could not keep the best times");

    one.files.folders.program = "/one";
    EXPECT_NE(other.files.folders.program, "/one");
    EXPECT_EQ(one.files.folders.inProgram("zeffik.x"), "/one/zeffik.x");
}

// Two listings taken turn about each go through their own folder.
TEST(TwoToolkits, TwoDirectoryListingsGoOnEachThroughItsOwnNames) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("two-listings-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    for (const char* sub : {"a", "b"}) {
        fs::create_directories(folder / sub);
        for (const char* name : {"1.txt", "2.txt"}) std::ofstream(folder / sub / (std::string(sub) + name));
    }
    DirListing a, b;
    std::vector<std::string> names{
        a.Dir((folder / "a/*.txt").string()), b.Dir((folder / "b/*.txt").string()), a.Dir(), b.Dir(), a.Dir(), b.Dir()};
    EXPECT_EQ(names, (std::vector<std::string>{"a1.txt", "b1.txt", "a2.txt", "b2.txt", "", ""}));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zk::test

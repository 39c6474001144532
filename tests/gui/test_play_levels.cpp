// From level to level as a player goes: N after "You Win" starts the next
// level of the launcher's list in a new game, N before a win says so, L leaves
// for the launcher, which marks the levels won with their best times and
// selects the next one not won, and N after the last level brings the
// launcher back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "platform/qt/native_window.h"
#include "platform/scene/frame.h"
#include "play_session.h"

namespace zk::test {
namespace {

// Jumps onto the gold block in front of the start and closes "You Win".
void win(PlaySession& s) {
    s.then("jump", [&s] { s.press(Qt::Key_Space); });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("You Win", messageBoxUp);
    s.then("close it", [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    s.waitUntil("it is gone", [] { return !messageBoxUp(); });
}

// The game is gone and the launcher is shown again.
void launcherBack(PlaySession& s, const char* what) {
    s.waitUntil(what, [&s] { return !s.launcher().game() && s.launcher().visible(); });
}

// Enter on the launcher plays the level selected; pressed from the event
// loop, where the game's loop then runs, and not inside the script's step.
void playSelected(PlaySession& s) {
    s.then("Enter", [&s] {
        QTimer::singleShot(
            0, [&s] { QTest::keyClick(static_cast<QWindow*>(s.launcher().native()->nativeHandle()), Qt::Key_Return); });
    });
    s.waitForFirstFrames();
}

bool marked(PlaySession& s, int entry) { return s.launcher().List1.ItemNote(entry).rfind("\u2713 ", 0) == 0; }

TEST(PlayLevels, NGoesOnAfterAWinAndLLeavesForTheLauncher) {
    const std::string level = "Jump onto the gold block\n4,0,1,0\n";
    PlaySession s({LevelFile{"a.txt", level}, LevelFile{"b.txt", level}});
    // The best times, which the launcher's marks come from, are kept.
    s.launcher().files().folders.playerData = (s.folder() / "data").string();
    const std::string b = (s.folder() / "b.txt").string();

    s.waitForFirstFrames();
    win(s);
    s.then("N", [&s] { s.tap(Qt::Key_N); });
    s.waitUntil("the next level plays", [&s, b] { return s.launcher().Tag == b && s.launcher().game(); });
    s.waitForFirstFrames();
    s.then("N before its win", [&s] {
        EXPECT_EQ(s.game().blockcount, 1) << "a new game, nothing left of the last";
        s.tap(Qt::Key_N);
    });
    s.waitUntil("it says what N waits for",
                [&s] { return hasCaption(s, "N goes on to the next level once this one is won"); });
    s.then("L", [&s] { s.tap(Qt::Key_L); });
    launcherBack(s, "the launcher is back");
    s.then("a is marked won and b, not won yet, selected", [&s] {
        EXPECT_TRUE(marked(s, 0)) << s.launcher().List1.ItemNote(0);
        EXPECT_EQ(s.launcher().List1.ItemNote(1), "");
        EXPECT_EQ(s.launcher().List1.ListIndex(), 1);
        EXPECT_EQ(s.launcher().List1.List(0), "a.txt") << "the entry itself stays the file's name";
        saveShot(static_cast<QtNativeWindow*>(s.launcher().native())->clientArea()->grab().toImage(), "launcher_marks");
    });
    playSelected(s);
    win(s);
    s.then("N after the last level", [&s] { s.tap(Qt::Key_N); });
    launcherBack(s, "the launcher is back after the last level");
    s.then("both are marked", [&s] {
        EXPECT_TRUE(marked(s, 0));
        EXPECT_TRUE(marked(s, 1));
    });
    playSelected(s);
    s.play("a.txt");
}

}  // namespace
}  // namespace zk::test

// The modal message box.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "gui_fixture.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/window/toolkit.h"

namespace zk::test {
namespace {

struct Shown {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    qsizetype buttons = 0;
    bool okButton = false;
    bool modal = false;
};

Shown showMessage(const std::string& text) {
    Shown shown;
    answerNextMessageBox([&](QMessageBox& box) {
        shown.title = box.windowTitle();
        shown.text = box.text();
        shown.format = box.textFormat();
        shown.buttons = box.buttons().size();
        shown.okButton = box.button(QMessageBox::Ok) != nullptr;
        shown.modal = box.isModal();
    });
    MsgBox(screenToolkit(), text);
    return shown;
}

TEST(MsgBox, HasTheGamesTitleAndOneOkButton) {
    const Shown shown = showMessage("You Win");
    EXPECT_EQ(shown.title, "Zeffik3D");
    EXPECT_EQ(shown.text, "You Win");
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_TRUE(shown.okButton);
    EXPECT_TRUE(shown.modal);
}

TEST(MsgBox, ShowsACarriageReturnAsALineBreak) {
    EXPECT_EQ(showMessage("first\rsecond").text, "first\nsecond");
    EXPECT_EQ(showMessage("first\r\nsecond").text, "first\nsecond");
}

TEST(MsgBox, ShowsTheTextAsItIs) {
    const Shown shown = showMessage("<b>File not found</b>: a&b.txt");
    EXPECT_EQ(shown.text, "<b>File not found</b>: a&b.txt");
    EXPECT_EQ(shown.format, Qt::PlainText);
}

TEST(MsgBox, ComesBackOnceOkIsPressedOverAWindow) {
    ProbeWindow window;
    showAndWaitForResize(window);
    window.widget()->activateWindow();
    const Shown shown = showMessage("You Lose");
    EXPECT_EQ(shown.text, "You Lose");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The keyboard as a player has it, from the X server (xdotool presses keys
// through the XTEST extension): a key held in the window and released while
// the box has the keyboard is released for the window once, when the box
// takes the keyboard; after OK the window has the keyboard again.
TEST(MsgBox, AKeyReleasedWhileTheBoxHasTheKeyboardIsReleasedForTheWindow) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "needs xdotool";
    ProbeWindow window;
    showAndWaitForResize(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    QProcess::execute(xdotool, {"keydown", "Right"});
    ASSERT_TRUE(waitUntil([&] { return !window.input().empty(); }, "the window has the key"));
    std::vector<std::string> whileShown;
    answerNextMessageBox([&](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QProcess::execute(xdotool, {"keyup", "Right"});
        settle();
        whileShown = window.input();
    });
    MsgBox(screenToolkit(), "Radioactive Block\rYou Lose");
    // The server repeats a held key as further presses.
    whileShown.erase(std::unique(whileShown.begin(), whileShown.end()), whileShown.end());
    EXPECT_EQ(whileShown, (std::vector<std::string>{"down 39 0", "up 39 0"}));

    const auto windowHasTheKeyboard = [&] {
        const uint32_t focus = inputFocus();
        return focus == window.topLevel()->winId() || focus == window.surface()->winId();
    };
    EXPECT_TRUE(waitUntil(windowHasTheKeyboard, "the window has the keyboard again"))
        << "the server gives the keyboard to " << inputFocus();
    window.events.clear();
    QProcess::execute(xdotool, {"key", "Up"});
    EXPECT_TRUE(waitUntil([&] { return window.input().size() >= 2; }, "the window has the key Up"));
    EXPECT_EQ(window.input(), (std::vector<std::string>{"down 38 0", "up 38 0"}));
}

// The end of the program asked for while a box is open (a stop signal, say)
// closes it; no box opens after it, and the toolkit's loop gives back the
// status at once.
TEST(MsgBox, TheEndOfTheProgramClosesItAndOpensNoMore) {
    const ProgramEnd end;
    bool wasUp = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        wasUp = true;
        watch.stop();
        if (screenToolkit().quitting())
            box->done(QMessageBox::Ok);  // one that should not have come
        else
            End(screenToolkit(), 7);
    });
    watch.start(10);
    MsgBox(screenToolkit(), "You Win");
    EXPECT_TRUE(wasUp);
    EXPECT_EQ(end.status(0), 7);
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }, "the box is gone"));
    wasUp = false;
    watch.start(10);
    MsgBox(screenToolkit(), "Radioactive Block");
    watch.stop();
    EXPECT_FALSE(wasUp);
    EXPECT_EQ(dynamic_cast<QtToolkit&>(screenToolkit()).exec(), 7);
}

TEST(ToolkitLoop, RunsUntilTheProgramIsAskedToEndAndReturnsItsStatus) {
    const ProgramEnd end;
    bool handled = false;
    QTimer::singleShot(10, [&] {
        handled = true;
        End(screenToolkit(), 3);
    });
    EXPECT_EQ(dynamic_cast<QtToolkit&>(screenToolkit()).exec(), 3);
    EXPECT_TRUE(handled);
}

}  // namespace
}  // namespace zk::test

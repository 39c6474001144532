// The modal message box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "gui_fixture.h"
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
    MsgBox(text);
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

}  // namespace
}  // namespace zk::test

// Gamepads in a real window on the display, with the Qt toolkit polling them:
// their keys reach the handlers as the keyboard's do and share the keyboard's
// record of held keys, and the right stick drags like a mouse.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/keys/keys.h"
#include "platform/runtime/errors.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"

#include "gui_fixture.h"
#include "virtual_pad.h"

namespace zk::test {
namespace {

using Events = std::vector<std::string>;

class PadWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pad.plugged());
        showAndWaitForResize(window);
        ASSERT_TRUE(activate(window.widget()));
        ASSERT_TRUE(waitUntil([&] { return pad.seenByTheGame(); }, "the pad is seen plugged in"));
        window.events.clear();
    }
    // Waits for the window's input to end in last.
    ::testing::AssertionResult inputEndsIn(const std::string& last) {
        return waitUntil([&] { return !window.input().empty() && window.input().back() == last; },
                         "the window's input ends in " + last);
    }
    void keyboard(bool press, Qt::Key key) { QTest::simulateEvent(window.surface(), press, key, {}, QString(), false); }

    VirtualPad pad;
    ProbeWindow window;
};

TEST_F(PadWindow, ButtonsArriveAsTheKeyboardsKeyCodes) {
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(inputEndsIn("down 32 0"));
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(inputEndsIn("up 32 0"));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    ASSERT_TRUE(inputEndsIn("down 37 0"));
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ASSERT_TRUE(inputEndsIn("up 37 0"));
    pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
    ASSERT_TRUE(inputEndsIn("down 27 0"));
    EXPECT_EQ(window.input(), (Events{"down 32 0", "up 32 0", "down 37 0", "up 37 0", "down 27 0"}));
}

// Start stands for R, the restart key, and each time it goes down is a press
// of it, as a tap of R on the keyboard is: the main loop starts the level
// again once per press.
TEST_F(PadWindow, EachPressOfStartIsAPressOfTheRestartKey) {
    const uint32_t before = screenToolkit().presses().of(vbKeyR);
    for (int press = 1; press <= 2; ++press) {
        pad.button(SDL_CONTROLLER_BUTTON_START, true);
        ASSERT_TRUE(inputEndsIn("down 82 0"));
        pad.button(SDL_CONTROLLER_BUTTON_START, false);
        ASSERT_TRUE(inputEndsIn("up 82 0"));
        EXPECT_EQ(screenToolkit().presses().of(vbKeyR), before + uint32_t(press));
    }
}

// The game window's OpenGL surface may have the focus rather than the window
// itself; the pad goes to the window all the same.
TEST_F(PadWindow, ReachesTheWindowWhoseSurfaceHasTheFocus) {
    ZK_SKIP_UNLESS_X11(kNoSeat);
    window.surface()->requestActivate();
    ASSERT_TRUE(
        waitUntil([&] { return QGuiApplication::focusWindow() == window.surface(); }, "the surface has the focus"));
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    ASSERT_TRUE(inputEndsIn("down 16 0"));
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    ASSERT_TRUE(inputEndsIn("up 16 0"));
}

// The keyboard and a pad hold Space together; whichever lets go first, Space
// goes up once, when the second does.
class PadAndKeyboard : public PadWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(PadAndKeyboard, HoldingTheSameKeyReleaseItWhenBothLetGo) {
    const bool keyboardFirst = GetParam();
    keyboard(true, Qt::Key_Space);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(waitUntil([&] { return window.input().size() == 2; }, "both hold Space"));
    if (keyboardFirst) {
        keyboard(false, Qt::Key_Space);
    } else {
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
        ASSERT_TRUE(waitUntil([&] { return pad.changeTaken(); }, "the game takes the pad's release"));
    }
    EXPECT_EQ(window.input(), (Events{"down 32 0", "down 32 0"}));
    if (keyboardFirst)
        pad.button(SDL_CONTROLLER_BUTTON_A, false);
    else
        keyboard(false, Qt::Key_Space);
    ASSERT_TRUE(inputEndsIn("up 32 0"));
    settle();
    EXPECT_EQ(window.input(), (Events{"down 32 0", "down 32 0", "up 32 0"}));
}

INSTANTIATE_TEST_SUITE_P(LettingGo, PadAndKeyboard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KeyboardFirst" : "PadFirst"; });

// The probe's client area is 482.25 x 439.5 points: the drag starts at its
// middle, in whole points. Sideways is a right-button move, forward a
// left-button move downwards; each moves one coordinate only.
TEST_F(PadWindow, TheRightStickDragsFromTheMiddleOfTheWindow) {
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    ASSERT_TRUE(waitUntil([&] { return window.input().size() >= 4; }, "the sideways drag begins"));
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    ASSERT_TRUE(waitUntil([&] { return window.input().size() >= 8; }, "the forward drag follows"));
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    ASSERT_TRUE(waitUntil([&] { return window.input().back().starts_with("mouseup"); }, "the drag ends"));

    const Events input = window.input();
    EXPECT_EQ(input.front(), "mousedown 2 0 241 220");
    int x = 241, y = 220;
    bool forward = false;
    for (size_t i = 1; i + 1 < input.size(); ++i) {
        int mask = 0, nx = 0, ny = 0;
        ASSERT_EQ(std::sscanf(input[i].c_str(), "mousemove %d 0 %d %d", &mask, &nx, &ny), 3) << input[i];
        if (mask == 1) forward = true;
        // Sideways first, then forward only.
        if (!forward) {
            EXPECT_EQ(mask, 2) << input[i];
            EXPECT_GT(nx, x) << input[i];
            EXPECT_EQ(ny, y) << input[i];
        } else {
            EXPECT_EQ(mask, 1) << input[i];
            EXPECT_EQ(nx, x) << input[i];
            EXPECT_GT(ny, y) << input[i];
        }
        x = nx;
        y = ny;
    }
    EXPECT_TRUE(forward);
    EXPECT_EQ(input.back(), "mouseup 2 0 " + std::to_string(x) + " " + std::to_string(y));
}

// A message box takes the keyboard while the keyboard holds Up and a pad
// holds Left; both are let go while it has it. The window has them released
// when the box comes, and they are no longer held afterwards: the same keys
// pressed and released on the other device after the box go up again, as
// keys that no one holds (a key left recorded as held would keep Zeffik
// walking for ever).
TEST_F(PadWindow, KeysHeldAcrossAMessageBoxAreReleasedAndNoLongerHeld) {
    ZK_SKIP_UNLESS_X11(kNoSeat);
    keyboard(true, Qt::Key_Up);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(inputEndsIn("down 37 0"));
    Events whileShown;
    answerNextMessageBox([&](QMessageBox& box) {
        QTest::simulateEvent(box.windowHandle(), false, Qt::Key_Up, {}, QString(), false);
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        EXPECT_TRUE(waitUntil([&] { return pad.changeTaken(); }, "the game takes the pad's release"));
        whileShown = window.input();
    });
    MsgBox(screenToolkit(), "Radioactive Block\rYou Lose");
    std::sort(whileShown.begin() + 2, whileShown.end());
    EXPECT_EQ(whileShown, (Events{"down 38 0", "down 37 0", "up 37 0", "up 38 0"}));

    ASSERT_TRUE(activate(window.widget()));
    window.events.clear();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    ASSERT_TRUE(inputEndsIn("down 38 0"));
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    ASSERT_TRUE(inputEndsIn("up 38 0"));
    keyboard(true, Qt::Key_Left);
    keyboard(false, Qt::Key_Left);
    ASSERT_TRUE(inputEndsIn("up 37 0"));
    EXPECT_EQ(window.input(), (Events{"down 38 0", "up 38 0", "down 37 0", "up 37 0"}));
}

// "You Win" waits for its OK, which the south button presses.
TEST(PadMessageBox, TheSouthButtonPressesOk) {
    ZK_SKIP_UNLESS_X11(kNoSeat);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged());
    ASSERT_TRUE(waitUntil([&] { return pad.seenByTheGame(); }, "the pad is seen plugged in"));
    bool pressed = false, answeredByHand = false;
    QTimer watch;
    int ticks = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
        if (box && !pressed) {
            pad.button(SDL_CONTROLLER_BUTTON_A, true);
            pressed = true;
        }
        // Should the pad not do it, the box is answered after 3 seconds.
        if (++ticks == 150 && QApplication::activeModalWidget()) {
            answeredByHand = true;
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
        }
    });
    watch.start(20);
    MsgBox(screenToolkit(), "You Win");
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(answeredByHand);
}

class FailingWindow : public ProbeWindow {
public:
    void Form_KeyDown(int16_t, int16_t) override { raise(ErrorKind::FileNotFound, std::string("missing.x")); }
};

// An error escaping a handler the pad ran is one that nothing handles, as for
// the keyboard: its message is shown and the program ends.
TEST(PadEnd, AnErrorInAHandlerIsShownAndEndsTheProgram) {
    const ProgramEnd end;
    FailingWindow window;
    showAndWaitForResize(window);
    ASSERT_TRUE(activate(window.widget()));
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pad.seenByTheGame(); }, "the pad is seen plugged in"));
    std::string said;
    answerNextMessageBox([&said](QMessageBox& box) { said = box.text().toStdString(); });
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(end.status(), 1);
    EXPECT_EQ(said, "File not found: missing.x");
}

}  // namespace
}  // namespace zk::test

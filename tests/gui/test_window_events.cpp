// The window base on screen: the first resize once the window is up, keys as
// virtual-key codes with auto-repeat as presses only, the mouse in points with
// button masks, the message-processing step, and the two ways a window ends
// the program: its close button and an error no one handles.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "gui_fixture.h"
#include "platform/keys/keys.h"
#include "platform/runtime/errors.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"

namespace zk::test {
namespace {

using Events = std::vector<std::string>;

TEST(FirstResize, ComesOnceTheWindowIsOnScreenAndNotFromShow) {
    ProbeWindow window;
    window.Show();
    EXPECT_EQ(window.events, Events{"load"});
    ASSERT_TRUE(waitUntil([&] { return !window.onScreenAtResize.empty(); }, "the first resize"));
    EXPECT_TRUE(window.onScreenAtResize[0]);
    settle();
    EXPECT_EQ(window.events, (Events{"load", "resize"}));
}

TEST(FirstResize, ComesOnceForEachChangeOfSizeAfterwards) {
    ProbeWindow window;
    showAndWaitForResize(window);
    window.widget()->resize(500, 400);
    ASSERT_TRUE(waitUntil([&] { return window.events.size() == 3; }, "the resize to 500 x 400"));
    window.widget()->resize(500, 400);
    settle();
    EXPECT_EQ(window.events, (Events{"load", "resize", "resize"}));
    EXPECT_EQ(window.surface()->size(), QSize(500, 400));
}

// The game window's keys reach its client surface or its top-level window,
// depending on which one the window system gives the focus.
enum class KeyTarget { Surface, TopLevel };
void PrintTo(KeyTarget t, std::ostream* out) { *out << (t == KeyTarget::Surface ? "surface" : "top-level"); }

class Keys : public ::testing::TestWithParam<KeyTarget> {
protected:
    void SetUp() override { showAndWaitForResize(window); }
    QWindow* target() const { return GetParam() == KeyTarget::Surface ? window.surface() : window.topLevel(); }
    void key(bool press, Qt::Key key, bool repeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::simulateEvent(target(), press, key, modifiers, QString(), repeat);
    }
    ProbeWindow window;
};

TEST_P(Keys, ArriveAsVirtualKeyCodesWithTheShiftMask) {
    key(true, Qt::Key_Up);
    key(false, Qt::Key_Up);
    key(true, Qt::Key_A, false, Qt::ShiftModifier | Qt::ControlModifier);
    key(false, Qt::Key_A, false, Qt::ShiftModifier | Qt::ControlModifier);
    key(true, Qt::Key_Escape);
    EXPECT_EQ(window.input(), (Events{"down 38 0", "up 38 0", "down 65 3", "up 65 3", "down 27 0"}));
}

// X11 sends a release before each repeated press of a held key.
TEST_P(Keys, AutoRepeatArrivesAsFurtherPressesOnly) {
    key(true, Qt::Key_Space);
    key(false, Qt::Key_Space, true);
    key(true, Qt::Key_Space, true);
    key(false, Qt::Key_Space, true);
    key(true, Qt::Key_Space, true);
    key(false, Qt::Key_Space);
    EXPECT_EQ(window.input(), (Events{"down 32 0", "down 32 0", "down 32 0", "up 32 0"}));
}

// Every switch key held with the repeats Qt makes itself (on Wayland, as a
// release and a press flagged as repeats) counts as one press.
TEST_P(Keys, RepeatsOfASwitchKeyAreNoFurtherPresses) {
    const std::pair<Qt::Key, int16_t> switches[] = {
        {Qt::Key_F1, vbKeyF1}, {Qt::Key_F2, vbKeyF2}, {Qt::Key_F3, vbKeyF3},
        {Qt::Key_F4, vbKeyF4}, {Qt::Key_F5, vbKeyF5}, {Qt::Key_F11, vbKeyF11},
        {Qt::Key_R, vbKeyR},   {Qt::Key_T, vbKeyT},   {Qt::Key_G, vbKeyG}};
    for (const auto& [qtKey, code] : switches) {
        const uint32_t before = screenToolkit().presses().of(code);
        key(true, qtKey);
        for (int repeat = 0; repeat < 20; ++repeat) {
            key(false, qtKey, true);
            key(true, qtKey, true);
        }
        key(false, qtKey);
        EXPECT_EQ(screenToolkit().presses().of(code), before + 1) << code;
    }
}

TEST_P(Keys, WithoutACodeAreDropped) {
    key(true, Qt::Key_VolumeUp);
    key(false, Qt::Key_VolumeUp);
    key(true, Qt::Key_Launch0);
    key(false, Qt::Key_Launch0);
    EXPECT_TRUE(window.input().empty());
}

INSTANTIATE_TEST_SUITE_P(Targets, Keys, ::testing::Values(KeyTarget::Surface, KeyTarget::TopLevel),
                         [](const auto& info) { return info.param == KeyTarget::Surface ? "Surface" : "TopLevel"; });

// The X server itself repeats a key held down (xdotool presses it through the
// XTEST extension); the window has the keyboard focus as a player gives it.
TEST(KeysFromTheServer, AHeldKeyRepeatsAsPressesAndIsReleasedOnce) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "needs xdotool";
    ProbeWindow window;
    showAndWaitForResize(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    // Whatever the server was set to: the first repeat after 60 ms, then
    // one every 20 ms, so that the repeats come quickly.
    const ServerKeyRepeat repeat(60, 20);
    QProcess::execute(xdotool, {"keydown", "Up"});
    // Held until the server has repeated it twice.
    const bool repeated = waitUntil(
        [&] {
            const Events input = window.input();
            return std::count(input.begin(), input.end(), "down 38 0") >= 3;
        },
        "the server repeats the held key");
    QProcess::execute(xdotool, {"keyup", "Up"});
    ASSERT_TRUE(repeated);
    ASSERT_TRUE(
        waitUntil([&] { return !window.input().empty() && window.input().back() == "up 38 0"; }, "the key's release"));
    const Events input = window.input();
    EXPECT_GE(std::count(input.begin(), input.end(), "down 38 0"), 3);
    EXPECT_EQ(std::count(input.begin(), input.end(), "up 38 0"), 1);
    EXPECT_EQ(std::count(input.begin(), input.end(), "down 38 0") + 1, std::ssize(input));
}

// Every switch on top of the game acts once per press of its key, however
// long the key is held: the server's repeats, which X11 sends as a release
// and a press at the same moment, are not presses. Each key is held until
// the server has repeated it twice.
TEST(KeysFromTheServer, AHeldSwitchKeyIsOnePress) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "needs xdotool";
    ProbeWindow window;
    showAndWaitForResize(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    const ServerKeyRepeat repeat(60, 20);
    const std::pair<const char*, int16_t> switches[] = {{"F1", vbKeyF1}, {"F2", vbKeyF2}, {"F3", vbKeyF3},
                                                        {"F4", vbKeyF4}, {"F5", vbKeyF5}, {"F11", vbKeyF11},
                                                        {"r", vbKeyR},   {"t", vbKeyT},   {"g", vbKeyG}};
    for (const auto& [name, code] : switches) {
        SCOPED_TRACE(name);
        const uint32_t before = screenToolkit().presses().of(code);
        const std::string down = "down " + std::to_string(code) + " 0";
        const std::string up = "up " + std::to_string(code) + " 0";
        QProcess::execute(xdotool, {"keydown", name});
        // Held until the server has repeated it twice.
        (void)waitUntil(
            [&] {
                const Events input = window.input();
                return std::count(input.begin(), input.end(), down) >= 3;
            },
            "the server repeats the held key");
        QProcess::execute(xdotool, {"keyup", name});
        ASSERT_TRUE(
            waitUntil([&] { return !window.input().empty() && window.input().back() == up; }, "the key's release"));
        const Events input = window.input();
        // The server did repeat it: the handlers see the repeats as presses.
        EXPECT_GE(std::count(input.begin(), input.end(), down), 3);
        EXPECT_EQ(screenToolkit().presses().of(code), before + 1);
        window.events.clear();
    }
}

class Mouse : public ::testing::Test {
protected:
    // The pointer starts where the first press is.
    void start(QPoint at) {
        showAndWaitForResize(window);
        QTest::mouseMove(window.surface(), at);
        window.events.clear();
    }
    ProbeWindow window;
};

// One pixel is 0.75 points, from the client area's top-left corner.
TEST_F(Mouse, PositionsAreInPointsWithTheHeldButtons) {
    start(QPoint(100, 40));
    QWindow* s = window.surface();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
    QTest::mouseMove(s, QPoint(104, 52));
    QTest::mousePress(s, Qt::RightButton, Qt::ShiftModifier, QPoint(104, 52));
    QTest::mouseMove(s, QPoint(110, 60));
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
    QTest::mouseMove(s, QPoint(111, 61));
    QTest::mouseRelease(s, Qt::RightButton, Qt::NoModifier, QPoint(111, 61));
    QTest::mouseMove(s, QPoint(642, 585));
    EXPECT_EQ(window.input(), (Events{"mousedown 1 0 75 30", "mousemove 1 0 78 39", "mousedown 2 1 78 39",
                                      "mousemove 3 0 82.5 45", "mouseup 1 0 82.5 45", "mousemove 2 0 83.25 45.75",
                                      "mouseup 2 0 83.25 45.75", "mousemove 0 0 481.5 438.75"}));
}

TEST_F(Mouse, MiddleButtonIsFour) {
    start(QPoint(8, 4));
    QWindow* s = window.surface();
    QTest::mousePress(s, Qt::MiddleButton, Qt::NoModifier, QPoint(8, 4));
    QTest::mouseMove(s, QPoint(12, 4));
    QTest::mouseRelease(s, Qt::MiddleButton, Qt::NoModifier, QPoint(12, 4));
    EXPECT_EQ(window.input(), (Events{"mousedown 4 0 6 3", "mousemove 4 0 9 3", "mouseup 4 0 9 3"}));
}

// The main loop's step: everything pending is handled and the step returns.
TEST(DoEvents, DispatchesPendingEventsAndReturns) {
    ProbeWindow window;
    showAndWaitForResize(window);
    QCoreApplication::postEvent(window.surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
    QCoreApplication::postEvent(window.surface(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
    window.DoEvents();
    EXPECT_EQ(window.input(), (Events{"down 37 0", "up 37 0"}));
    window.DoEvents();
    EXPECT_EQ(window.input().size(), 2u);
}

// A resize handler that runs a loop of its own, as the game's does, gets its
// input through the message-processing step.
class LoopingWindow : public ProbeWindow {
public:
    void Form_Resize() override {
        ProbeWindow::Form_Resize();
        while (input().empty()) DoEvents();
    }
};

TEST(DoEvents, FeedsAResizeHandlerThatNeverGoesBack) {
    LoopingWindow window;
    // The key comes once the handler runs its loop.
    QTimer inTheLoop;
    QObject::connect(&inTheLoop, &QTimer::timeout, [&] {
        if (window.onScreenAtResize.empty()) return;
        inTheLoop.stop();
        QTest::simulateEvent(window.surface(), true, Qt::Key_Down, {}, {}, false);
    });
    inTheLoop.start(0);
    window.Show();
    ASSERT_TRUE(waitUntil([&] { return !window.input().empty(); }, "the key reaches the handler's loop"));
    EXPECT_EQ(window.input(), Events{"down 40 0"});
}

TEST(Ending, ClosingAWindowFromItsTitleBarEndsTheProgramWithStatusZero) {
    const ProgramEnd end;
    ProbeWindow window;
    showAndWaitForResize(window);
    closeFromTitleBar(window.topLevel());
    EXPECT_EQ(end.status(), 0);
    // No handler runs once the program is to end.
    QTest::simulateEvent(window.surface(), true, Qt::Key_Space, {}, {}, false);
    EXPECT_TRUE(window.input().empty());
}

class FailingWindow : public ProbeWindow {
public:
    void Form_KeyDown(int16_t, int16_t) override { raise(ErrorKind::FileNotFound, std::string("missing.x")); }
};

TEST(Ending, AnErrorNoOneHandlesIsShownAndEndsTheProgram) {
    const ProgramEnd end;
    FailingWindow window;
    showAndWaitForResize(window);
    std::string said;
    answerNextMessageBox([&said](QMessageBox& box) { said = box.text().toStdString(); });
    QTest::simulateEvent(window.surface(), true, Qt::Key_Space, {}, {}, false);
    EXPECT_EQ(end.status(), 1);
    EXPECT_EQ(said, "File not found: missing.x");
}

}  // namespace
}  // namespace zk::test

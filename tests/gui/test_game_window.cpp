// The game window's own settings on screen, and its real input handlers fed
// through the window: held keys, the mouse in points, Escape.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "game/frmZeffik.h"
#include "gui_fixture.h"

namespace zk::test {
namespace {

// The game window without its scene and main loop.
class WindowOnly : public frmZeffik {
public:
    using frmZeffik::frmZeffik;
    // Left empty so that Show comes back to the test with the window up, instead of going on into
    // the game.
    void Form_Load() override {}
    // Counting instead of resizing gives the tests a signal to wait on: the window is looked at
    // only once the count has reached 1.
    void Form_Resize() override { ++resizes; }
    int resizes = 0;
};

class GameWindow : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reads a window that has
    // not had its first resize.
    void SetUp() override {
        game.Show();
        ASSERT_TRUE(waitUntil([&] { return game.resizes == 1; }, "the game window's first resize"));
    }
    // The cast is unchecked: it holds only while the toolkit given to the launcher makes Qt
    // windows.
    QtNativeWindow* qt() const { return static_cast<QtNativeWindow*>(game.native()); }
    QWidget* widget() const { return qt()->clientArea(); }
    QWindow* surface() const { return qt()->surface(); }

    // The order of these members matters: game is built from launcher and files, so they come
    // before it and are destroyed after it.
    Window launcher{screenToolkit()};
    GameFiles files;
    WindowOnly game{launcher, files};
};

TEST_F(GameWindow, IsAFixedBlackWindowOf643By586Pixels) {
    EXPECT_EQ(widget()->windowTitle(), "Zeffik3D");
    EXPECT_EQ(widget()->size(), QSize(643, 586));
    // Minimum and maximum equal to the size are what keep the player from resizing the window.
    EXPECT_EQ(widget()->minimumSize(), QSize(643, 586));
    EXPECT_EQ(widget()->maximumSize(), QSize(643, 586));
    EXPECT_FALSE(widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(widget()->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(GameWindow, ItsClientAreaIsAnOpenGLSurfaceForTheGame) {
    ASSERT_NE(surface(), nullptr);
    EXPECT_EQ(static_cast<QWindow*>(qt()->nativeHandle()), surface());
    EXPECT_EQ(surface()->surfaceType(), QSurface::OpenGLSurface);
    EXPECT_EQ(surface()->size(), QSize(643, 586));
    // With both origins at the same place on the screen, a position on the surface is the same
    // position in the client area.
    EXPECT_EQ(surface()->mapToGlobal(QPoint(0, 0)), widget()->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(surface()->isExposed());
}

TEST_F(GameWindow, IsCentredOnTheScreen) {
    ZK_SKIP_UNLESS_X11(kNoPlacement);
    const QRect area = widget()->screen()->availableGeometry();
    const QPoint offset = widget()->frameGeometry().center() - area.center();
    // The length is |x| + |y|, so a pixel of rounding in each direction still passes, as halving
    // an odd width such as 643 can cause.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(GameWindow, StaysOutOfTheTaskBar) {
    ZK_SKIP_UNLESS_X11(kNoTaskbarHint);
    const std::vector<std::string> states = netWmState(widget()->windowHandle());
    EXPECT_NE(std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR"), states.end());
    // Nothing else changes: it is an ordinary window.
    EXPECT_EQ(widget()->windowType(), Qt::Window);
}

TEST_F(GameWindow, StaysOutOfTheTaskBarWhenShownAgain) {
    ZK_SKIP_UNLESS_X11(kNoTaskbarHint);
    game.Hide();
    // The server has taken the window off the screen.
    ASSERT_TRUE(waitUntil([&] { return !surface()->isExposed(); }, "the window is hidden"));
    game.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(surface()));
    const std::vector<std::string> states = netWmState(widget()->windowHandle());
    // Counted rather than just found: hiding and showing must neither lose the hint nor add it a
    // second time.
    EXPECT_EQ(std::count(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR"), 1);
}

TEST_F(GameWindow, HeldKeysAreMarkedAndAutoRepeatKeepsThemHeld) {
    QTest::simulateEvent(surface(), true, Qt::Key_Up, {}, {}, false);
    EXPECT_EQ(game.keystate[38], -1);
    // The last argument marks auto-repeat, which comes as a release and a press while the key
    // stays down. That release must not clear the mark; only the real one below does.
    QTest::simulateEvent(surface(), false, Qt::Key_Up, {}, {}, true);
    QTest::simulateEvent(surface(), true, Qt::Key_Up, {}, {}, true);
    EXPECT_EQ(game.keystate[38], -1);
    QTest::simulateEvent(surface(), false, Qt::Key_Up, {}, {}, false);
    EXPECT_EQ(game.keystate[38], 0);
    QTest::simulateEvent(surface(), true, Qt::Key_Shift, Qt::ShiftModifier, {}, false);
    EXPECT_EQ(game.keystate[16], -1);
}

TEST_F(GameWindow, TheMouseDragStartsAtThePressInPoints) {
    // A pixel is 0.75 points here: 134 * 0.75 = 100.5 and 67 * 0.75 = 50.25. The first is a tie
    // and goes to the even 100, not 101.
    QTest::mousePress(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(134, 67));
    EXPECT_EQ(game.mouseheld, -1);
    // 100.5 and 50.25 points, stored to the nearest (ties to even).
    EXPECT_EQ(game.lastmousex, 100);
    EXPECT_EQ(game.lastmousey, 50);
    QTest::mouseRelease(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(134, 67));
    EXPECT_EQ(game.mouseheld, 0);
}

// The end of the program is asked for and the handler goes back; the window
// stays until whoever runs the toolkit's loop lets it go.
TEST(GameWindowEnd, EscapeEndsTheProgramWithStatusZero) {
    // Declared before the windows, so it is there before the key is sent and outlives them.
    const ProgramEnd end;
    Window launcher{screenToolkit()};
    GameFiles files;
    WindowOnly game(launcher, files);
    game.Show();
    ASSERT_TRUE(waitUntil([&] { return game.resizes == 1; }, "the game window's first resize"));
    QTest::simulateEvent(static_cast<QWindow*>(game.native()->nativeHandle()), true, Qt::Key_Escape, {}, {}, false);
    EXPECT_EQ(end.status(0), 0);
    // Escape is not left marked as held, unlike the keys that play the game.
    EXPECT_EQ(game.keystate[vbKeyEscape], 0);
}

TEST(GameWindowEnd, ClosingItFromItsTitleBarEndsTheProgramWithStatusZero) {
    const ProgramEnd end;
    Window launcher{screenToolkit()};
    GameFiles files;
    WindowOnly game(launcher, files);
    game.Show();
    ASSERT_TRUE(waitUntil([&] { return game.resizes == 1; }, "the game window's first resize"));
    // The close goes to the top-level window's handle, not to the OpenGL surface that the key
    // events are sent to.
    closeFromTitleBar(static_cast<QtNativeWindow*>(game.native())->clientArea()->windowHandle());
    EXPECT_EQ(end.status(), 0);
}

}  // namespace
}  // namespace zk::test

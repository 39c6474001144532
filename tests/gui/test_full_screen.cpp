// A window drawn with OpenGL in a client area of another size than it was
// made with: F11's full screen, and a screen too small for it. Its picture is
// fitted in, proportions kept, and the mouse reaches the handlers in the
// units of the window as it was made.
#include <gtest/gtest.h>

#include <cstdio>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "../kept_in_memory.h"
#include "gui_fixture.h"
#include "platform/gl/picture_fit.h"
#include "platform/qt/native_window.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/screen_fit.h"

namespace zk::test {
namespace {

struct FitCase {
    QSize picture, window;
    double scale = 1.0;
    QPointF offset;
};

TEST(PictureFit, ScalesBothWaysByOneFactorAsLargeAsFitsAndCentres) {
    const FitCase cases[] = {
        {{643, 586}, {643, 586}, 1.0, {0, 0}},
        {{643, 586}, {1280, 1024}, 1024.0 / 586, {(1280 - 643 * (1024.0 / 586)) / 2, 0}},
        {{643, 586}, {1286, 586}, 1.0, {321.5, 0}},
        {{643, 586}, {643, 1000}, 1.0, {0, 207}},
        {{643, 586}, {509, 464}, 509.0 / 643, {0, (464 - 586 * (509.0 / 643)) / 2}},
        {{}, {1280, 1024}, 1.0, {0, 0}},
    };
    for (const FitCase& c : cases) {
        const PictureFit fit = fitPicture(c.picture, c.window);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(fit.offset.x(), c.offset.x(), 1e-9);
        EXPECT_NEAR(fit.offset.y(), c.offset.y(), 1e-9);
        // The picture's corners land on the fitted rectangle's.
        const QPointF corner = fit.toPicture(fit.offset + QPointF(c.picture.width(), c.picture.height()) * fit.scale);
        if (!c.picture.isEmpty()) {
            EXPECT_NEAR(corner.x(), c.picture.width(), 1e-9);
        }
    }
}

struct StartCase {
    QSize client;
    QRect available;
    QSize starts;
};

// 1280 x 1024 at scale 2 is 640 x 512 logical pixels.
TEST(StartingClientSize, IsTheWindowsOwnUnlessItAndAFrameDoNotFitTheScreen) {
    const StartCase cases[] = {
        {{643, 586}, {0, 0, 1280, 1024}, {643, 586}},
        {{643, 586}, {0, 0, 643 + kFrameAllowanceWidth, 586 + kFrameAllowanceHeight}, {643, 586}},
        {{643, 586}, {0, 0, 640, 512}, {509, 464}},
        {{643, 586}, {0, 24, 1280, 600}, {605, 552}},
    };
    for (const StartCase& c : cases)
        EXPECT_EQ(startingClientSize(c.client, c.available), c.starts)
            << c.available.width() << "x" << c.available.height();
}

// The handlers' X and Y of the window's last mouse event.
QPointF lastMouse(const ProbeWindow& window) {
    float x = -1, y = -1;
    for (const std::string& e : window.input()) {
        int button = 0, shift = 0;
        std::sscanf(e.c_str(), "mousedown %d %d %f %f", &button, &shift, &x, &y);
    }
    return {x, y};
}

void pressAt(QWindow* surface, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &press);
}

// F11 pressed and released at the moment atMs of the events' clock. A press
// at the very moment of a release is a repeat of the key, not a press.
void clickF11(QWindow* surface, ulong atMs) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_F11, Qt::NoModifier);
        key.setTimestamp(atMs);
        QCoreApplication::sendEvent(surface, &key);
    }
}

// Without a window manager Xvfb leaves placing to the window itself, as the
// game does; a Wayland compositor decides full screen on its own.
TEST(FullScreen, F11FillsTheScreenWithThePictureAndTheMouseKeepsItsPoints) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    ProbeWindow window;
    showAndWaitForResize(window);
    const QSize written(643, 586);
    ASSERT_EQ(window.surface()->size(), written);
    const QSize screen = window.surface()->screen()->geometry().size();

    clickF11(window.surface(), 1000);
    ASSERT_TRUE(waitUntil([&] { return window.surface()->size() == screen; }, "the window fills the screen"));
    // A new key: it reaches the handlers and the key table as every key does.
    EXPECT_EQ(window.input().front(), "down 122 0");

    // Picture pixel (100, 40) is 75 x 30 points, wherever it is shown.
    const PictureFit fit = fitPicture(written, screen);
    EXPECT_GT(fit.scale, 1.5);
    pressAt(window.surface(), fit.offset + QPointF(100, 40) * fit.scale);
    EXPECT_NEAR(lastMouse(window).x(), 75.0, 1e-3);
    EXPECT_NEAR(lastMouse(window).y(), 30.0, 1e-3);

    // A second press, not a repeat of the first: some time after its release.
    clickF11(window.surface(), 1050);
    ASSERT_TRUE(waitUntil([&] { return window.surface()->size() == written; }, "the window is back at its own size"))
        << "still " << window.surface()->size().width() << "x" << window.surface()->size().height() << ", window state "
        << int(window.widget()->windowState()) << ", events " << window.input().size();
    pressAt(window.surface(), QPointF(100, 40));
    EXPECT_EQ(lastMouse(window), QPointF(75, 30));
}

// Left in full screen, the window shows in full screen the next time; F11
// back to the window is kept too.
TEST(FullScreen, TheWindowComesBackAsThePlayerLeftIt) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    KeptInMemory kept;
    kept.values[kKeptFullScreen] = "true";
    QtToolkit keeping(kept);
    ProbeWindow window(keeping);
    window.Show();
    const QSize screen = window.surface()->screen()->geometry().size();
    ASSERT_TRUE(
        waitUntil([&] { return window.surface()->size() == screen; }, "the window comes up filling the screen"));

    clickF11(window.surface(), 1000);
    ASSERT_TRUE(
        waitUntil([&] { return window.surface()->size() == QSize(643, 586); }, "the window is back at its own size"));
    EXPECT_EQ(kept.values[kKeptFullScreen], "false");
    clickF11(window.surface(), 1050);
    EXPECT_EQ(kept.values[kKeptFullScreen], "true");
}

}  // namespace
}  // namespace zk::test

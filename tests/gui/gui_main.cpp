// The window tests run real Qt windows on a real display (Xvfb in CI), with
// the game's Qt toolkit installed; their render drivers keep their frames for
// the tests to look at. A game these tests play ends as the game's own does
// (Escape): its loop returns to the test, and the next test takes the
// toolkit back (play_session.h, ProgramEnd in gui_fixture.h).
#include <gtest/gtest.h>

#include <QApplication>

#include "gui_fixture.h"
#include "platform/qt/qt_toolkit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    zk::NothingKept kept;
    zk::QtToolkit toolkit(kept, zk::FrameCapture::on);
    zk::test::showWindowsWith(toolkit);
    zk::test::runFolder();  // before any program the tests start
    // The games these tests start keep their settings and look for the
    // player's levels here, never in the home of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((zk::test::runFolder() / "player-config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((zk::test::runFolder() / "player-data").string()));
    const int result = RUN_ALL_TESTS();
    zk::test::removeRunFolder();
    return result;
}

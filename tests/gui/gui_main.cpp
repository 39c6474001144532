// The window tests run real Qt windows on a real display (Xvfb in CI), with
// the game's Qt toolkit installed; their render drivers keep their frames for
// the tests to look at. Death tests run in a fresh copy of this program,
// which opens its own display connection.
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    zk::test::runFolder();  // before any death test starts a child
    // The games these tests start keep their settings and look for the
    // player's levels here, never in the home of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((zk::test::runFolder() / "player-config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((zk::test::runFolder() / "player-data").string()));
    const int result = RUN_ALL_TESTS();
    zk::test::removeRunFolder();
    return result;
}

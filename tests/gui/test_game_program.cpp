// The game's program as a player starts it: the launcher from the game folder,
// and the two ways it ends before a level is played.
#include <gtest/gtest.h>

#include <filesystem>

#include <QProcess>
#include <QTest>

#include "gui_fixture.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The first window the program maps.
ProcessWindow firstWindow(const QProcess& game) {
    std::vector<ProcessWindow> windows;
    const bool up = QTest::qWaitFor([&] { return !(windows = windowsOf(game.processId())).empty(); }, 10000);
    return up ? windows.front() : ProcessWindow{0, {}, {}};
}

TEST(GameProgram, OpensTheLauncherAndEndsWithStatusZeroWhenItIsClosed) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    QProcess game;
    game.start(QStringLiteral(ZEFFIK3D_PATH), {});
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow launcher = firstWindow(game);
    EXPECT_EQ(launcher.title, "Zeffik3D");
    EXPECT_EQ(launcher.size, QSize(252, 344));
    closeFromTitleBar(launcher.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

// The program finds its files beside itself, wherever it is started from.
TEST(GameProgram, WithoutItsTitlePictureShowsTheErrorAndEndsWithStatusOne) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    ProgramFolder folder;
    folder.write("level1.txt", "1,1,1,0\n");
    fs::copy_file(ZEFFIK3D_PATH, folder.path() / "zeffik3d");
    QProcess game;
    game.setWorkingDirectory(QStringLiteral(ZEFFIK3D_DIR));
    game.start(QString::fromStdString((folder.path() / "zeffik3d").string()), {});
    ASSERT_TRUE(game.waitForStarted());
    // The error's message box, not the launcher.
    const ProcessWindow box = firstWindow(game);
    EXPECT_EQ(box.title, "Zeffik3D");
    EXPECT_NE(box.size, QSize(252, 344));
    runEventLoop(300);
    EXPECT_EQ(windowsOf(game.processId()).size(), 1u);
    closeFromTitleBar(box.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
}

}  // namespace
}  // namespace zk::test

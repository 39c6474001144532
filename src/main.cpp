// Zeffik3D: the launcher opens, or with a level file on the command line that
// level at once; choosing a level starts the game window, whose main loop runs
// until Escape ends the program.
//
// Qt picks the desktop's own window system: a native Wayland client under a
// Wayland desktop, X11 otherwise. QT_QPA_PLATFORM=xcb asks for X11 through
// XWayland, where the game window can be centred and kept out of the task
// bar, which Wayland does not let a program ask for.

#include <cstdio>
#include <string>

#include <QApplication>
#include <QSurfaceFormat>

#include "launcher/Form1.h"
#include "platform/gl/frame_memory.h"
#include "platform/gl/surface_format.h"
#include "platform/qt/command_line.h"
#include "platform/qt/desktop_identity.h"
#include "platform/qt/display_check.h"
#include "platform/qt/player_files.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/scale_factor.h"
#include "platform/runtime/program_folder.h"

int main(int argc, char** argv) {
    // Options first: --help and --version need no display.
    const zk::StartOptions options = zk::readCommandLine(argc, argv);
    if (!options.dataFolder.empty()) zk::setProgramFolder(options.dataFolder);
    zk::endUnlessADisplayAnswers();

    // Mesa's software rasterizer (llvmpipe) starts a thread per core. The
    // game, paced to the screen, draws its frame in a small part of the
    // refresh period with two, and every further thread costs wake-ups each
    // frame. A value the player set stays.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS")) qputenv("LP_NUM_THREADS", "2");
    zk::keepFreedMemoryForTheNextFrame();
    QSurfaceFormat::setDefaultFormat(zk::glSurfaceFormat());
    // A scale factor no window can be drawn at is kept to one it can, and
    // the player is told.
    if (const std::string scaled = zk::limitScaleFactor(); !scaled.empty())
        std::fprintf(stderr, "Zeffik3D: %s\n", scaled.c_str());
    QApplication app(argc, argv);
    zk::presentAsTheDesktopEntry();
    const auto kept = zk::usePlayerFiles();
    zk::QtToolkit toolkit;
    zk::setToolkit(&toolkit);

    std::unique_ptr<zk::Form1> launcher;
    zk::runHandler([&] {
        launcher = std::make_unique<zk::Form1>();
        if (options.level.empty())
            launcher->Show();
        else
            launcher->play(options.level);
    });
    return QApplication::exec();
}

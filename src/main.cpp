// Zeffik3D: the launcher opens, or with a level file on the command line that
// level at once; choosing a level starts the game window, whose main loop runs
// until Escape ends the program, which then takes its status from the loop.
//
// Qt picks the desktop's own window system: a native Wayland client under a
// Wayland desktop, X11 otherwise. QT_QPA_PLATFORM=xcb asks for X11 through
// XWayland, where the game window can be centred and kept out of the task
// bar, which Wayland does not let a program ask for.

#include <cstdio>
#include <optional>
#include <string>

#include <QApplication>
#include <QSurfaceFormat>
#include <QTranslator>

#include "game/frmZeffik.h"
#include "launcher/Form1.h"
#include "platform/gl/frame_memory.h"
#include "platform/gl/surface_format.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/runtime/game_files.h"
#include "platform/runtime/printable_text.h"
#include "platform/runtime/stop_signals.h"
#include "sound/game_sound.h"
#include "startup/command_line.h"
#include "startup/desktop_identity.h"
#include "startup/display_check.h"
#include "startup/level_check.h"
#include "startup/player_files.h"
#include "startup/scale_factor.h"
#include "startup/translations.h"
#include "world/pass/game_context.h"
#include "world/run/run_player.h"
#include "world/run/update_trace.h"

namespace {

// The launcher of the game on the command line: its game is heard on the
// desktop's audio device, plays a recorded run back when there is one, and
// writes the update trace when asked to.
class GameLauncher : public zk::Form1 {
public:
    GameLauncher(zk::Toolkit& toolkit, zk::GameFiles& files, std::optional<zk::Recording> recording,
                 zk::UpdateTrace& trace)
        : zk::Form1(toolkit, files), recording_(std::move(recording)), trace_(trace) {}

protected:
    std::unique_ptr<zk::GameContext> newGame() override {
        auto game = zk::Form1::newGame();
        game->hear(std::make_unique<zk::GameSound>(files().settings()));
        trace_.follow(game->hooks);
        if (recording_) game->replay(std::move(recording_->run));
        recording_.reset();
        return game;
    }

private:
    std::optional<zk::Recording> recording_;
    zk::UpdateTrace& trace_;
};

}  // namespace

int main(int argc, char** argv) {
    // SIGTERM, SIGHUP and SIGINT end the game with its run kept.
    zk::catchstopsignals();
    // Options first: --help and --version need no display.
    const zk::StartOptions options = zk::readCommandLine(argc, argv);
    const std::string translations = zk::translationsFolder();
    zk::GameFiles files;
    if (!options.dataFolder.empty()) files.folders.program = options.dataFolder;
    // --check plays the levels headless: no display, no window.
    if (options.checking) return zk::checklevels(options.check, options.frameMs, files.folders.program);
    auto display = zk::endUnlessADisplayAnswers(options.qtPlatform, options.qtDisplay);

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
    display.reset();
    const auto language = zk::useThePlayersLanguage(translations);
    zk::presentAsTheDesktopEntry();
    const auto kept = zk::usePlayerFiles(files);

    // A recording that cannot be played is told on standard error, before any window.
    std::optional<zk::Recording> recording;
    if (!options.replay.empty()) {
        try {
            recording = zk::openrecording(options.replay, files.folders);
        } catch (const zk::RunMismatch& e) {
            // It may quote the damaged file: its bytes are shown as a terminal cannot act on them.
            std::fprintf(stderr, "%s\n", zk::printableText(e.what()).c_str());
            return 1;
        }
    }

    // The trace is never a file the game reads.
    zk::UpdateTrace trace;
    if (!options.trace.empty()) {
        const std::string refused = trace.start(
            options.trace, {options.level, options.replay, recording ? recording->levelpath : std::string()});
        if (!refused.empty()) {
            std::fprintf(stderr, "%s\n", refused.c_str());
            return 1;
        }
    }
    zk::QtToolkit toolkit(files.settings());

    std::unique_ptr<zk::Form1> launcher;
    zk::runHandler(toolkit, [&] {
        const std::string level = recording ? recording->levelpath : options.level;
        launcher = std::make_unique<GameLauncher>(toolkit, files, std::move(recording), trace);
        if (!options.edit.empty())
            launcher->edit(options.edit);
        else if (level.empty())
            launcher->Show();
        else
            launcher->play(level);
    });
    // Until Escape, an error, a closed window or a stop signal ends the game.
    const int status = toolkit.exec();
    // The game and its windows go before the toolkit they are shown with.
    launcher.reset();
    // A stop signal ends the program by the signal itself, as it would have
    // without the handler, once the run it ended is kept.
    if (const int signal = zk::caughtstopsignal()) {
        std::fflush(nullptr);
        zk::dieofsignal(signal);
    }
    // Status 1 once the update trace lost a line.
    return trace.endstatus(status);
}

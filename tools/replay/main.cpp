// zeffik-replay SCRIPT: drives the game window's record, update and handlers
// from a script, with a clock that reads what the script says, and prints one
// line per event. Used to reproduce a bug report exactly.
//
// Exit status: 0 at the end of the script or on Escape (and after --help or
// --version), 1 when an error ends the game or the script cannot be read, 2 for
// a script that does not parse and for a wrong command line.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/frmZeffik.h"
#include "game/rules_step.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/game_files.h"
#include "platform/runtime/printable_text.h"
#include "platform/runtime/word_number.h"
#include "platform/runtime/xdg_folders.h"
#include "platform/scene/frame.h"
#include "platform/window/toolkit.h"
#include "replay_options.h"
#include "script.h"
#include "world/level/storeblock.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_file.h"
#include "world/run/run_player.h"
#include "world/run/update_line.h"

namespace zk::replay {
namespace {

// Message boxes and beeps become output lines; the game's end is one too,
// and the tool stops there (see ended).
class ReplayToolkit : public HeadlessToolkit {
public:
    void MsgBox(const std::string& text) override {
        std::string shown;
        for (char c : text) shown += c == '\r' ? std::string("\\r") : std::string(1, c);
        std::printf("msg %s\n", shown.c_str());
    }
    void Beep() override { std::printf("beep\n"); }
    void quit(int status) override {
        if (!quitting()) std::printf("end\n");
        HeadlessToolkit::quit(status);
    }
};

[[noreturn]] void fail(const std::exception& e) {
    std::printf("error %s\n", e.what());
    std::fflush(nullptr);
    std::exit(1);
}

// A message on standard error, its bytes shown as a terminal cannot act on
// them (it may quote a damaged file); returns status.
int tell(const std::string& message, int status) {
    std::fprintf(stderr, "%s\n", printableText(message).c_str());
    return status;
}

// An error that abandoned the update, then the update's line.
void printStep(long n, const frmZeffik& f, const StepEvents& events) {
    if (events.error) std::printf("error %s\n", events.error->what());
    std::fputs(updateline(uint64_t(n), f).c_str(), stdout);
}

int run(const std::vector<Command>& script, GameFiles& files) {
    ReplayToolkit toolkit;
    Window launcher(toolkit);
    frmZeffik game(launcher, files);
    // The game's clock reads what the script's last tick command said.
    int32_t ticks = 0;
    game.clock.setSource([&] { return static_cast<uint32_t>(ticks); });
    std::size_t first = 0;
    try {
        if (!script.empty() && script[0].op == Op::Level) {
            launcher.Tag = script[0].text;
            game.Form_Load();
            first = 1;
        } else {
            game.storeconstants();
            game.buildframes();
        }
    } catch (const RuntimeError& e) {
        fail(e);
    }

    long updates = 0;
    for (std::size_t i = first; i < script.size() && !toolkit.quitting(); ++i) {
        const Command& c = script[i];
        const auto& v = c.values;
        const auto whole16 = static_cast<int16_t>(c.whole);
        try {
            switch (c.op) {
            case Op::Level: break;
            case Op::Block: storeblock(game, {static_cast<int16_t>(v[0]), v[1], v[2], v[3]}); break;
            case Op::Pos: game.player->SetPosition(game.world.get(), float(v[0]), float(v[1]), float(v[2])); break;
            case Op::Tick: ticks = static_cast<int32_t>(c.whole); break;
            case Op::KeyDown: game.Form_KeyDown(whole16, 0); break;
            case Op::KeyUp: game.Form_KeyUp(whole16, 0); break;
            case Op::MouseDown: game.Form_MouseDown(int16_t(v[0]), 0, float(v[1]), float(v[2])); break;
            case Op::MouseMove: game.Form_MouseMove(int16_t(v[0]), 0, float(v[1]), float(v[2])); break;
            case Op::MouseUp: game.Form_MouseUp(int16_t(v[0]), 0, float(v[1]), float(v[2])); break;
            case Op::Update:
                for (int64_t k = 0; k < c.whole && !toolkit.quitting(); ++k) {
                    // The main loop goes on after an error in the update.
                    printStep(++updates, game, steprules(game));
                }
                break;
            case Op::Camera: {
                const D3DVECTOR p = game.camera->GetPosition(game.world.get());
                D3DVECTOR dir, up;
                game.camera->GetOrientation(game.world.get(), dir, up);
                std::string line = "cam";
                for (const float value : {p.x, p.y, p.z}) line += " " + numberword(value);
                line += " d";
                for (const float value : {dir.x, dir.y, dir.z}) line += " " + numberword(value);
                std::puts(line.c_str());
                break;
            }
            }
        } catch (const RuntimeError& e) {
            // Nothing handles errors of the other handlers: the game ends.
            fail(e);
        }
    }
    std::fflush(nullptr);
    return toolkit.quitstatus().value_or(0);
}

// A recorded run: the game loads its level as the game window does, then
// plays every recorded pass's update, printing its line.
int playrun(const std::string& path, GameFiles& files) {
    Recording recording;
    try {
        recording = openrecording(path, files.folders);
    } catch (const RunMismatch& e) {
        return tell(e.what(), 1);
    }
    ReplayToolkit toolkit;
    Window launcher(toolkit);
    launcher.Tag = recording.levelpath;
    frmZeffik game(launcher, files);
    // Whether the update runs, for the player to tell the rules' clock
    // readings from the others.
    PassHooks hooks;
    RunPlayer player(game, std::move(recording.run), hooks);
    long updates = 0;
    try {
        game.Form_Load();
        // A recorded Escape ends the game where it came: the player delivers
        // nothing after it and begins no further pass.
        while (player.beginpass()) {
            // A pass of a pause ran no update.
            if (player.paused()) {
                player.messagestep();
                continue;
            }
            const StepEvents events = playstep(game, hooks);
            player.check();
            printStep(++updates, game, events);
            player.messagestep();
            if (toolkit.quitting()) break;
        }
    } catch (const RunMismatch& e) {
        std::fflush(stdout);
        return tell("Zeffik3D: cannot replay " + path + ": " + e.what(), 1);
    } catch (const RuntimeError& e) {
        fail(e);
    }
    std::fflush(nullptr);
    return toolkit.quitstatus().value_or(0);
}

}  // namespace
}  // namespace zk::replay

int main(int argc, char** argv) {
    using namespace zk::replay;
    const ReplayOptions options = readReplayCommandLine(argc, argv);
    const std::string& scriptPath = options.script;
    // Read as the game reads a recording: a folder, a named pipe, a device
    // or an empty file is refused, whichever the file was meant to be.
    std::string text;
    try {
        text = zk::readreplayfile(scriptPath);
    } catch (const zk::RunMismatch& e) {
        return tell(e.what(), 1);
    }

    // The game's data folder: the one given, else the installed one, else the
    // build tree's game folder beside the tool's folder.
    zk::GameFiles files;
    if (!options.dataFolder.empty())
        files.folders.program = options.dataFolder;
    else if (files.folders.program == zk::executableFolder())
        files.folders.program = (std::filesystem::path(zk::executableFolder()).parent_path() / "Zeffik3D").string();
    if (text.rfind(std::string(zk::kRunFileMagic) + " ", 0) == 0) {
        // A recorded run's level may be one of the player's own, as for the game.
        if (const std::string data = zk::xdgDataHome(); !data.empty())
            files.folders.playerLevels = data + "/zeffik3d/levels";
        return playrun(scriptPath, files);
    }

    std::vector<Command> script;
    try {
        script = parseScript(text);
    } catch (const ScriptError& e) {
        return tell(scriptPath + ":" + std::to_string(e.line) + ": " + e.what(), 2);
    }
    if (script.empty()) return tell(scriptPath + ": the script holds no command", 2);

    return run(script, files);
}

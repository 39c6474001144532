// The game's main loop in the real game window under the real toolkit, on the
// level with the most blocks (51) from the game folder: each iteration is one
// pass (update, scene step, clear, render, present, message step), unpaced:
// presenting never waits for the screen. BM_MainLoopPass reports frames per
// second and the process's CPU time per frame, OpenGL's threads included,
// with the overlays of its row on (see OverlaysOn); with the driver keeping
// a copy of each frame, as the tests' drivers do; and with the run recorded,
// as the game records it, or not. BM_OverlaysAdded measures what overlays
// add to a pass in pairs of blocks of passes with them and without them, so
// that a machine's drift weighs on both alike, and BM_SoundAdded what the
// game's sound adds, in the same way. Run it under a display, e.g.
// with llvmpipe on two cores:
//   LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x1024x24" bench_mainloop

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QSurfaceFormat>

#include "biggest_level.h"
#include "game/frmZeffik.h"
#include "platform/gl/frame_memory.h"
#include "platform/gl/gl_render_driver.h"
#include "platform/gl/surface_format.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/window/toolkit.h"
#include "platform/window/window.h"
#include "sound/game_sound.h"
#include "world/pass/game_context.h"
#include "world/pass/main_loop.h"
#include "world/run/run_file.h"
#include "world/run/run_recorder.h"
#include "world/words/captions.h"
#include "world/words/level_hint.h"
#include "world/words/on_screen_help.h"

namespace zk {
namespace {

// The game window, whose main loop the benchmark steps itself, outside the
// toolkit's event dispatch: the toolkit's resize only says it is on screen.
class BenchGame : public frmZeffik {
public:
    BenchGame(const Window& launcher, GameContext& context)
        : frmZeffik(launcher, context.files, &context), levelfile(launcher.Tag) {}
    void Form_Resize() override { onscreen = true; }
    bool onscreen = false;
    std::string levelfile;
};

BenchGame* game = nullptr;
// The toolkit the game window was made with: it says whether the render
// targets made from then on keep their frames.
QtToolkit* qtToolkit = nullptr;
// The window whose Tag names the level.
const Window* chooser = nullptr;

// Which overlays a run has on, added up: 1 Zeffik's shadow, 2 the floor,
// 4 the following view, 8 the captions a level starts with and a switch's,
// held for good; 16 the panel of keys; 32 the landing rings, 64 the view
// from behind. overlays:0 draws the game with all of them off.
enum OverlaysOn {
    shadowOn = 1,
    floorOn = 2,
    followOn = 4,
    captionsOn = 8,
    panelOn = 16,
    markerOn = 32,
    behindOn = 64,
};

// Switches the overlays in on (OverlaysOn added up) on, and the others off.
void setoverlays(int on) {
    SceneOverlay& overlay = game->scene->overlay();
    overlay.shadow = (on & shadowOn) != 0;
    overlay.floor = (on & floorOn) != 0;
    overlay.follow = (on & followOn) != 0;
    overlay.text = {};
    if (on & captionsOn) {
        showcaption(game->clock, overlay, kHintRow, levelhint(chooser->Tag), kCaptionStays);
        showcaption(game->clock, overlay, kKeysRow, "F1 keys", kCaptionStays);
        showcaption(game->clock, overlay, kSwitchRow, "Shadow on", kCaptionStays);
    }
    fillhelppanel(game->toolkit(), overlay.text.panel);
    overlay.text.panel.shown = (on & panelOn) != 0;
    overlay.marker = overlay.aim = (on & markerOn) != 0;
    overlay.behind = (on & behindOn) != 0;
}

// The passes a BM_MainLoopPass row runs: ZEFFIK_BENCH_PASSES, else 3000.
// Instruction counts of two lengths tell a pass's own cost apart from
// llvmpipe compiling its shaders once (README.md).
int64_t mainlooppasses() {
    const char* set = std::getenv("ZEFFIK_BENCH_PASSES");
    const long passes = set ? std::strtol(set, nullptr, 10) : 0;
    return passes > 0 ? passes : 3000;
}

// Each run makes its render target as the resize handler does; each
// iteration is one pass. capture:1 reads each frame back before it is
// presented, as the tests' drivers do; the game's never does.
void BM_MainLoopPass(benchmark::State& state) {
    qtToolkit->setFrameCapture(state.range(1) != 0 ? FrameCapture::on : FrameCapture::off);
    // recorded:1 records the run as the game does (world/run/run_recorder.h),
    // recorded:0 leaves it unrecorded.
    GameContext& context = *game->context();
    context.recorder.stoprecording();
    if (state.range(2) != 0) {
        context.recorder.resumerecording();
        context.recorder.startrun(*game, game->levelfile);
    }
    setoverlays(int(state.range(0)));
    MainLoop loop(context);
    loop.makerendertarget();
    // The benchmark draws as fast as it can: its device never waits for the
    // screen.
    game->device->driver().setPaced(false);
    for (auto _ : state) loop.runpass();
    qtToolkit->setFrameCapture(FrameCapture::off);
    if (const RunFile* run = context.recorder.recordingrun())
        state.counters["recorded_bytes_per_pass"] = double(writerunfile(*run).size()) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainLoopPass)
    ->ArgNames({"overlays", "capture", "recorded"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Args({shadowOn, 0, 1})
    ->Args({floorOn, 0, 1})
    ->Args({markerOn, 0, 1})
    ->Args({shadowOn | floorOn, 0, 1})
    ->Args({shadowOn | floorOn | markerOn, 0, 1})
    ->Args({shadowOn | floorOn | followOn, 0, 1})
    ->Args({shadowOn | floorOn | captionsOn, 0, 1})
    ->Args({shadowOn | floorOn | captionsOn | panelOn, 0, 1})
    ->Args({shadowOn | floorOn | markerOn | behindOn, 0, 1})
    ->Args({0, 1, 1})
    ->Iterations(mainlooppasses())
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The processor time a pass takes, all threads of the process (llvmpipe's
// too), in milliseconds, measured over passes passes.
double cpumsperpass(MainLoop& loop, int passes) {
    timespec from{}, to{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &from);
    for (int k = 0; k < passes; ++k) loop.runpass();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &to);
    return (double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6) / passes;
}

// What the overlays in overlays:N add to a pass, measured in pairs: each
// iteration runs a block of passes with them on and one with all overlays
// off, in turn (which goes first alternates), so a machine that slows down
// or speeds up over the run weighs on both alike. Reports the processor time
// per pass off (off_ms) and on (on_ms), the difference (added_ms), and the
// share of a frame with them on that they take (frame_share).
constexpr int kPairBlock = 50;
void BM_OverlaysAdded(benchmark::State& state) {
    GameContext& context = *game->context();
    context.recorder.stoprecording();
    context.recorder.resumerecording();
    context.recorder.startrun(*game, game->levelfile);
    MainLoop loop(context);
    loop.makerendertarget();
    game->device->driver().setPaced(false);
    double off = 0, on = 0;
    bool onfirst = false;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            const bool with = (half == 0) == onfirst;
            setoverlays(with ? int(state.range(0)) : 0);
            (with ? on : off) += cpumsperpass(loop, kPairBlock);
        }
        onfirst = !onfirst;
    }
    const auto pairs = double(state.iterations());
    state.counters["off_ms"] = off / pairs;
    state.counters["on_ms"] = on / pairs;
    state.counters["added_ms"] = (on - off) / pairs;
    state.counters["frame_share"] = on > 0 ? (on - off) / on : 0.0;
}
BENCHMARK(BM_OverlaysAdded)
    ->ArgName("overlays")
    ->Arg(shadowOn | floorOn | markerOn)
    ->Arg(shadowOn | floorOn | markerOn | behindOn)
    ->Arg(shadowOn)
    ->Arg(floorOn)
    ->Arg(markerOn)
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The resident memory of the process, in megabytes.
double residentmb() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the game's sound adds to a pass, measured in pairs as the overlays
// are: each iteration runs a block of passes with the game heard (its sound
// opened as the game's program opens it, on the device SDL_AUDIODRIVER
// names or the desktop's, the music playing, Zeffik jumping on the spot so
// that every pass hands the sound its step) and one with it silent (no
// sound at all), in turn. Reports the processor time per pass of the whole
// process (SDL's audio thread included) and the wall time per pass of each,
// their ratios (on over off), and how much the resident memory grew while
// the sound was open (sound_mb). device:1 when a device played.
void BM_SoundAdded(benchmark::State& state) {
    GameContext& context = *game->context();
    context.recorder.stoprecording();
    context.recorder.resumerecording();
    context.recorder.startrun(*game, game->levelfile);
    setoverlays(shadowOn | floorOn | markerOn);
    MainLoop loop(context);
    loop.makerendertarget();
    game->device->driver().setPaced(false);
    game->keystate[vbKeySpace] = kTrue;
    double offcpu = 0, oncpu = 0, offwall = 0, onwall = 0, grown = 0;
    bool onfirst = false, played = false;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            const bool with = (half == 0) == onfirst;
            const double before = residentmb();
            if (with) context.hear(std::make_unique<GameSound>(context.files.settings()));
            played = played || (with && context.sound->output().playing());
            if (with) grown = std::max(grown, residentmb() - before);
            const auto from = std::chrono::steady_clock::now();
            (with ? oncpu : offcpu) += cpumsperpass(loop, kPairBlock);
            (with ? onwall : offwall) +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count() / kPairBlock;
            context.hear(nullptr);
        }
        onfirst = !onfirst;
    }
    game->keystate[vbKeySpace] = kFalse;
    const auto pairs = double(state.iterations());
    state.counters["off_ms"] = offcpu / pairs;
    state.counters["on_ms"] = oncpu / pairs;
    state.counters["cpu_ratio"] = offcpu > 0 ? oncpu / offcpu : 0.0;
    state.counters["off_wall_ms"] = offwall / pairs;
    state.counters["on_wall_ms"] = onwall / pairs;
    state.counters["wall_ratio"] = offwall > 0 ? onwall / offwall : 0.0;
    state.counters["sound_mb"] = grown;
    state.counters["device"] = played ? 1 : 0;
}
BENCHMARK(BM_SoundAdded)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk

int main(int argc, char** argv) {
    using namespace zk;
    // As the game's program starts (but with llvmpipe's own number of threads).
    keepFreedMemoryForTheNextFrame();
    QSurfaceFormat::setDefaultFormat(glSurfaceFormat());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    GameFiles files;
    files.folders.program = bench::gameFolder();
    QtToolkit qt(files.settings());
    qtToolkit = &qt;

    Window launcher(qt);
    launcher.Tag = bench::biggestLevel(files.folders.program);
    std::printf("level %s: %d blocks\n", launcher.Tag.c_str(), bench::blocksIn(launcher.Tag));
    GameContext context(launcher, files,
                        [](const Window& chosen, GameContext& in) { return std::make_unique<BenchGame>(chosen, in); });
    BenchGame& benchGame = static_cast<BenchGame&>(context.game);
    game = &benchGame;
    chooser = &launcher;
    runHandler(qt, [&] { benchGame.Show(); });
    while (!benchGame.onscreen) benchGame.DoEvents();
    // Zeffik turns on the spot all the time, so his frame moves every pass.
    benchGame.keystate[vbKeyRight] = kTrue;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The game, its windows and its GL context go in order, as the game's do.
    return 0;
}

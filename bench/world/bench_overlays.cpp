// What the overlays cost the processor each pass, apart from the drawing: the
// shadow's surface, the floor's reach, the landing rings' look-ahead and the
// views' poses, on the level of the game folder with the most blocks, loaded
// by the game window's own load handler with no window. Every iteration is
// one pass at 60 frames a second (16 or 17 ms on the game's clock): the
// update, then the overlays. Zeffik either turns on the spot (so the ring a
// jump would make moves every pass, and its look-ahead runs every pass) or
// jumps again and again as soon as he lands (the ring of the jump he is in).
// Compare a row with overlays:0 of the same motion: the difference is what
// those overlays add to a pass.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "biggest_level.h"
#include "game/frmZeffik.h"
#include "game/rules_step.h"
#include "platform/keys/keys.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/frame.h"
#include "platform/window/toolkit.h"
#include "platform/window/window.h"
#include "world/view/overlays.h"

namespace zk {
namespace {

// Which overlays are on, added up: 1 the shadow, 2 the floor, 4 the
// following view, 32 the landing rings, 64 the view from behind (the same
// numbers as bench_mainloop's).
enum OverlaysOn { shadowOn = 1, floorOn = 2, followOn = 4, markerOn = 32, behindOn = 64 };
// How Zeffik moves.
enum Motion { turning = 0, jumping = 1 };

// Shows no message box and sounds no beep.
class QuietToolkit : public HeadlessToolkit {
public:
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

void BM_OverlaysPass(benchmark::State& state) {
    QuietToolkit toolkit;
    uint32_t ticks = 1000;
    GameFiles files;
    files.folders.program = bench::gameFolder();

    Window launcher(toolkit);
    launcher.Tag = bench::biggestLevel(files.folders.program);
    frmZeffik game(launcher, files);
    game.clock.setSource([&ticks] { return ticks; });
    game.Form_Load();
    game.lasttick = ticks;
    if (state.range(1) == jumping)
        game.keystate[vbKeySpace] = kTrue;
    else
        game.keystate[vbKeyRight] = kTrue;

    Overlays overlays(game);
    SceneOverlay& overlay = game.scene->overlay();
    const auto on = state.range(0);
    overlay.shadow = (on & shadowOn) != 0;
    overlay.floor = (on & floorOn) != 0;
    overlay.follow = (on & followOn) != 0;
    overlay.marker = overlay.aim = (on & markerOn) != 0;
    overlay.behind = (on & behindOn) != 0;

    // 16.67 ms frames on the clock's whole milliseconds.
    int pass = 0;
    for (auto _ : state) {
        ticks += (++pass % 3 == 0) ? 17 : 16;
        steprules(game);
        overlays.update(game);
        benchmark::DoNotOptimize(overlay.markerCentre);
    }
}
BENCHMARK(BM_OverlaysPass)
    ->ArgNames({"overlays", "motion"})
    ->ArgsProduct({{0, shadowOn | floorOn, shadowOn | floorOn | markerOn, shadowOn | floorOn | markerOn | behindOn,
                    shadowOn | floorOn | followOn},
                   {turning, jumping}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zk

BENCHMARK_MAIN();

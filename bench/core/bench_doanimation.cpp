// One per-frame update with 51 blocks, all under the player's footprint, with
// the player walking and turning on the spot. Reports the heap allocations
// made per update (there should be none), and what recording the run adds to
// a pass: the pass's mark and the update's clock readings kept as the game
// keeps them.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <filesystem>

#include "game/block_types.h"
#include "game/frmZeffik.h"
#include "game/rules_step.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "world/run/best_times.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_file.h"
#include "world/run/run_recorder.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// withModel: Zeffik's animation set from the game folder is posed every update.
// recorded: the run is recorded as the game records it, a pass's mark and all.
static void runUpdates(benchmark::State& state, bool withModel, bool recorded = false) {
    uint32_t ticks = 1000;
    zk::Window launcher;
    zk::GameFiles files;
    zk::frmZeffik game(launcher, files);
    game.clock.setSource([&] { return ticks; });
    game.storeconstants();
    game.buildframes();
    if (withModel) {
        const auto folder = std::filesystem::path(zk::installedProgramFolder()).parent_path() / "Zeffik3D";
        game.animset = game.renderer->CreateAnimationSet();
        game.animset->Load((folder / "zeffik.x").string(), game.player.get());
    }
    // 51 blocks stacked at the origin: every one is under the player.
    for (int i = 0; i <= zk::kLastBlock; ++i) {
        game.blocktype[i] = int16_t(i % (zk::kLastBlockType + 1));
        game.blockx[i] = (i % 3) * 100.0;
        game.blockz[i] = (i % 2) * 100.0;
        game.blocky[i] = -60.0 - 300.0 * (i % 4);
    }
    game.blockcount = 51;
    // Up and Down together walk both ways (no net motion) while Left turns.
    game.keystate[zk::vbKeyUp] = zk::kTrue;
    game.keystate[zk::vbKeyDown] = zk::kTrue;
    game.keystate[zk::vbKeyLeft] = zk::kTrue;
    zk::steprules(game);

    zk::PassHooks hooks;
    zk::BestTimes besttimes(files);
    zk::RunRecorder recorder(files, besttimes, hooks);
    if (recorded) recorder.startrun(game, "bench.txt");
    const auto& markpass = hooks.passbegins;
    const long before = allocations.load();
    for (auto _ : state) {
        ticks += 1;
        if (recorded) markpass(game);
        zk::playstep(game, hooks);
        benchmark::DoNotOptimize(game.animframe);
    }
    state.counters["allocs_per_update"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    if (const zk::RunFile* run = recorder.recordingrun())
        state.counters["recorded_bytes_per_pass"] = double(zk::writerunfile(*run).size()) / double(state.iterations());
    recorder.endrun("quit");
}

static void BM_doanimation_51_blocks(benchmark::State& state) { runUpdates(state, false); }
static void BM_doanimation_51_blocks_with_model(benchmark::State& state) { runUpdates(state, true); }
BENCHMARK(BM_doanimation_51_blocks_with_model);
BENCHMARK(BM_doanimation_51_blocks);
static void BM_doanimation_51_blocks_recorded(benchmark::State& state) { runUpdates(state, false, true); }
BENCHMARK(BM_doanimation_51_blocks_recorded);

BENCHMARK_MAIN();

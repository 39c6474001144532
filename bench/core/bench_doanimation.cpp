// One per-frame update with 51 blocks, all under the player's footprint, with
// the player walking and turning on the spot. Reports the heap allocations made per update
// (there should be none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/frmZeffik.h"
#include "platform/arith.h"
#include "platform/clock.h"
#include "platform/frame.h"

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

static void BM_doanimation_51_blocks(benchmark::State& state) {
    uint32_t ticks = 1000;
    zk::setTickSource([&] { return ticks; });
    zk::Window launcher;
    zk::frmZeffik game(launcher);
    game.storeconstants();
    game.buildframes();
    // 51 blocks stacked at the origin: every one is under the player.
    for (int i = 0; i <= zk::kLastBlock; ++i) {
        game.blocktype[i] = int16_t(i % 5);
        game.blockx[i] = (i % 3) * 100.0;
        game.blockz[i] = (i % 2) * 100.0;
        game.blocky[i] = -60.0 - 300.0 * (i % 4);
    }
    game.blockcount = 51;
    // Up and Down together walk both ways (no net motion) while Left turns.
    game.keystate[zk::vbKeyUp] = zk::kTrue;
    game.keystate[zk::vbKeyDown] = zk::kTrue;
    game.keystate[zk::vbKeyLeft] = zk::kTrue;
    game.doanimation();

    const long before = allocations.load();
    for (auto _ : state) {
        ticks += 1;
        game.doanimation();
        benchmark::DoNotOptimize(game.animframe);
    }
    state.counters["allocs_per_update"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
    zk::setTickSource({});
}
BENCHMARK(BM_doanimation_51_blocks);

BENCHMARK_MAIN();

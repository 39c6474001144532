// What the maker's live verdict costs a frame: the part of the maker's pass
// that the verdict touches, a change to the level, the verdict asked for the
// level as it now stands and the answer looked for once. Timed while the
// solver searches a level of 51 blocks on the verdict's worker thread (each
// change cancels that search and starts another), and the same with no
// search running (the worker idle, waiting for a level to judge), in blocks
// of passes in turn, a frame's time (16 ms) apart as the maker's frames are.
// It reports the wall time of a pass of each (mean and longest, in
// microseconds) and the ratio of the means (busy_ratio):
//
//   taskset -c 0,1 build/default/bin/bench_live_verdict
//   taskset -c 1 build/default/bin/bench_live_verdict
//
// (two cores: the worker has one of its own; one core: the worker and the
// frame take turns on it).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "biggest_level.h"
#include "world/make/level_draft.h"
#include "world/make/live_verdict.h"

namespace {

using Clock = std::chrono::steady_clock;

// 50 plain blocks at random over 11 by 11 cells and three heights, the same
// every run, and the win block past them: a search of seconds.
zk::LevelDraft scatteredLevel() {
    std::vector<zk::LevelRecord> blocks;
    std::mt19937 random(7);
    std::set<std::tuple<int, int, int>> cells;
    while (cells.size() < 50) {
        const int x = int(random() % 11) - 5, z = int(random() % 11) + 1, h = int(random() % 3);
        if (cells.insert({x, z, h}).second) blocks.push_back({1, double(x), double(z), double(h)});
    }
    blocks.push_back({4, 0, 12, 3});
    return {"Fifty blocks at random", blocks};
}

// As many blocks, but the win block right in front of Zeffik and the rest
// far out of his reach: a search that is over at once.
zk::LevelDraft quickLevel() {
    std::vector<zk::LevelRecord> blocks{{4, 0, 1, 0}};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 10; ++column)
            blocks.push_back({1, double(150 + 2 * column), double(150 + 2 * row), 0});
    return {"Won at once", blocks};
}

struct Times {
    double total = 0, longest = 0;
    int passes = 0;
    void add(double us) {
        total += us;
        longest = std::max(longest, us);
        ++passes;
    }
    double mean() const { return passes ? total / passes : 0; }
};

// One pass of the maker's verdict part: the block at cell changes type (plain
// and back), the verdict is asked, the answer looked for. Its wall time in
// microseconds.
double verdictPass(zk::LevelDraft& draft, zk::LiveVerdict& verdict, const zk::Cell& cell) {
    const Clock::time_point start = Clock::now();
    const zk::LevelRecord* block = draft.at(cell);
    draft.place(block && block->type == 1 ? 3 : 1, cell);
    verdict.ask(draft.blocks());
    benchmark::DoNotOptimize(verdict.answer());
    benchmark::DoNotOptimize(verdict.thinking());
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void waitIdle(const zk::LiveVerdict& verdict) {
    while (verdict.thinking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

constexpr std::chrono::milliseconds kFrame{16};
constexpr int kBlock = 25;

void BM_LiveVerdictPass(benchmark::State& state) {
    zk::LiveVerdict verdict(zk::bench::gameFolder());
    zk::LevelDraft busyDraft = scatteredLevel();
    zk::LevelDraft idleDraft = quickLevel();
    // A block of each level that the passes change.
    const zk::Cell busyCell = zk::cellof(busyDraft.blocks().front());
    const zk::Cell idleCell = zk::cellof(idleDraft.blocks().back());
    Times busy, idle;
    int answersWhileBusy = 0;
    for (auto _ : state) {
        verdict.ask(busyDraft.blocks());
        std::this_thread::sleep_for(kFrame);
        for (int i = 0; i < kBlock; ++i) {
            if (!verdict.thinking()) ++answersWhileBusy;
            busy.add(verdictPass(busyDraft, verdict, busyCell));
            std::this_thread::sleep_for(kFrame);
        }
        verdict.ask(idleDraft.blocks());
        waitIdle(verdict);
        for (int i = 0; i < kBlock; ++i) {
            std::this_thread::sleep_for(kFrame);
            waitIdle(verdict);
            idle.add(verdictPass(idleDraft, verdict, idleCell));
        }
        waitIdle(verdict);
    }
    state.counters["busy_us"] = busy.mean();
    state.counters["idle_us"] = idle.mean();
    state.counters["busy_longest_us"] = busy.longest;
    state.counters["idle_longest_us"] = idle.longest;
    state.counters["busy_ratio"] = idle.mean() > 0 ? busy.mean() / idle.mean() : 0;
    // Passes that found the search of the 51 blocks over already: the ratio
    // holds only while this stays 0.
    state.counters["answered_early"] = answersWhileBusy;
}

BENCHMARK(BM_LiveVerdictPass)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

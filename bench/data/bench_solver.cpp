// The game's solver timed on every shipped level at 16 ms a frame, on one
// thread: its verdict alone (the first win ends the search), and the whole
// search that also finds the traps, as zeffik3d --check runs it. Each should
// stay within 2 s on one core:
//
//   taskset -c 1 build/default/bin/bench_solver

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "headless_game.h"
#include "level_skills.h"
#include "solve/solver.h"

namespace {

namespace fs = std::filesystem;
using namespace zk::test;

void solveTheLevel(benchmark::State& state, const fs::path& level, bool traps) {
    zk::SolveOptions options = playedAt(16);
    options.findTraps = traps;
    zk::Solution solution;
    for (auto _ : state) solution = zk::solve(level, options);
    if (solution.verdict != zk::Verdict::won) state.SkipWithError("no win found");
    state.counters["places"] = solution.places;
    state.counters["moves"] = solution.moves;
    state.counters["traps"] = double(solution.traps.size());
    state.counters["sunk"] = double(solution.sunk.size());
}

}  // namespace

int main(int argc, char** argv) {
    for (const fs::path& level : levelFiles())
        for (const bool traps : {false, true})
            benchmark::RegisterBenchmark((nameOf(level) + (traps ? "_traps" : "_verdict")).c_str(), solveTheLevel,
                                         level, traps)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

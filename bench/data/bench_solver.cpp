// The game's solver timed on every shipped level at 16 ms a frame, on one
// thread: its verdict alone (the first win ends the search), and the whole
// search that also finds the traps, as zeffik3d --check runs it. Each should
// stay within 2 s on one core. And a level of 51 blocks scattered over three
// heights, which should be decided within 10 s or told undecided:
//
//   taskset -c 1 build/default/bin/bench_solver

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <tuple>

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

// 50 plain blocks at random over 11 by 11 cells and three heights, the same
// every run, and the win block past them.
fs::path scatteredLevel() {
    fs::path file = fs::temp_directory_path() / "zeffik-bench-scattered.txt";
    std::ofstream out(file);
    out << "Fifty blocks at random\n";
    std::mt19937 random(7);
    std::set<std::tuple<int, int, int>> cells;
    while (cells.size() < 50) {
        const int x = int(random() % 11) - 5, z = int(random() % 11) + 1, h = int(random() % 3);
        if (cells.insert({x, z, h}).second) out << "1," << x << "," << z << "," << h << "\n";
    }
    out << "4,0,12,3\n";
    return file;
}

void solveTheScatteredLevel(benchmark::State& state) {
    const fs::path level = scatteredLevel();
    zk::SolveOptions options = playedAt(16);
    options.findTraps = true;
    options.time = std::chrono::seconds(10);
    zk::Solution solution;
    for (auto _ : state) solution = zk::solve(level, options);
    fs::remove(level);
    state.counters["places"] = solution.places;
    state.counters["decided"] = solution.verdict != zk::Verdict::undecided;
    state.counters["traps"] = double(solution.traps.size());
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
    benchmark::RegisterBenchmark("scattered_51_blocks_traps", solveTheScatteredLevel)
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

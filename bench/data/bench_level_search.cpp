// The level search of the level tests, timed: for each shipped level and each
// frame period the tests play it at, every search the tests run on it (can
// it be won, and for each skill it asks for, the search that must find no
// win and the one that must). One iteration is all of them; its time is what
// the level's proofs at that frame period cost on one core.
//
//   build/default/bin/bench_level_search --benchmark_filter=04_mind_the_gap

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless_game.h"
#include "level_skills.h"
#include "solve/solver.h"

namespace {

namespace fs = std::filesystem;
using namespace zk::test;

void searchTheLevel(benchmark::State& state, const fs::path& level, int frameMs) {
    std::vector<Asks> asked;
    for (const Asks& asks : whatTheLevelsAsk())
        if (asks.level == level.filename() && asks.frameMs == frameMs) asked.push_back(asks);
    int places = 0;
    for (auto _ : state) {
        places = 0;
        const zk::Solution won = zk::solve(level, playedAt(frameMs));
        if (won.verdict != zk::Verdict::won) state.SkipWithError("no win found");
        places += won.places;
        for (const Asks& asks : asked) {
            if (asks.skill == Skill::AvoidingRed) continue;  // the search above shows it
            const zk::Solution none = zk::solve(level, forbidding(asks));
            const zk::Solution some = zk::solve(level, allowing(asks));
            if (none.verdict != zk::Verdict::cannotwin || some.verdict != zk::Verdict::won)
                state.SkipWithError(("not shown: " + nameOf(asks)).c_str());
            places += none.places + some.places;
        }
    }
    state.counters["searches"] = double(1 + 2 * asked.size());
    state.counters["places"] = places;
}

}  // namespace

int main(int argc, char** argv) {
    for (const fs::path& level : levelFiles())
        for (int frameMs : kFramePeriods)
            benchmark::RegisterBenchmark((nameOf(level) + "_" + std::to_string(frameMs) + "ms").c_str(), searchTheLevel,
                                         level, frameMs)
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

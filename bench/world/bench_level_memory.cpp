// The memory that loading a level takes: a level file of 100 MB (51 blocks,
// then records without end, so the load fails at the 52nd record) against one
// of 1 KB (51 blocks), both with the game folder's own meshes and textures.
// Every allocation through operator new is counted; "peak_heap_bytes" is the
// most the load held at once above what was held before it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <malloc.h>

#include <QTemporaryDir>

#include "game/frmZeffik.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"

namespace {

std::atomic<long long> heldBytes{0};
std::atomic<long long> peakBytes{0};

void count(long long bytes) {
    const long long now = heldBytes += bytes;
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    count(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    count(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::string gameFolder() {
    return (std::filesystem::path(zk::installedProgramFolder()).parent_path() / "Zeffik3D").string();
}

std::string record(int n) {
    return std::to_string(n % 5) + "," + std::to_string(n % 9) + "," + std::to_string(n / 9 % 6) + ",0\n";
}

// A level of about bytes bytes: 51 records under a header whose padding makes
// up a small file; a big one goes on with more records to its size.
void writeLevel(const std::string& path, std::size_t bytes) {
    std::string records;
    for (int n = 0; n <= zk::kLastBlock; ++n) records += record(n);
    const std::string header = "Memory level ";
    std::size_t written = header.size() + 1 + records.size();
    const std::size_t padding = bytes > written && bytes < 4096 ? bytes - written : 0;
    std::ofstream out(path, std::ios::binary);
    out << header << std::string(padding, '-') << "\n" << records;
    written += padding;
    std::string more;
    while (more.size() < (1u << 20)) more += record(1);
    for (; written < bytes; written += more.size()) out << more;
}

void loadCounting(benchmark::State& state, std::size_t fileBytes, bool failsAtRecord52) {
    QTemporaryDir levels;
    const std::string level = levels.filePath("level.txt").toStdString();
    writeLevel(level, fileBytes);
    zk::GameFiles files;
    files.folders.program = gameFolder();
    long long peak = 0;
    for (auto _ : state) {
        zk::Window launcher;
        zk::frmZeffik game(launcher, files);
        game.storeconstants();
        game.buildframes();
        const long long before = heldBytes.load();
        peakBytes = before;
        std::string error;
        try {
            game.loadmap(level);
        } catch (const zk::RuntimeError& e) {
            error = e.what();
        }
        peak = std::max(peak, peakBytes.load() - before);
        const std::string expected =
            failsAtRecord52 ? "Subscript out of range: " + level + ": record 52: a level holds at most 51 blocks" : "";
        if (error != expected || game.blockcount != zk::kLastBlock + 1) {
            state.SkipWithError(("unexpected outcome: " + (error.empty() ? "no error" : error)).c_str());
            break;
        }
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(level));
    state.counters["peak_heap_bytes"] = double(peak);
}

void BM_loadmap_memory_1KB(benchmark::State& state) { loadCounting(state, 1000, false); }
BENCHMARK(BM_loadmap_memory_1KB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_loadmap_memory_100MB(benchmark::State& state) { loadCounting(state, 100'000'000, true); }
BENCHMARK(BM_loadmap_memory_100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

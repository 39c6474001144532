// Loading a 51-block level from the game folder's own meshes and textures: a
// fresh game window with its frames, then loadmap. Once for the shipped grand
// tour, once for a level that uses all five block types evenly, once for a
// level of one type (its mesh file is read once for all 51 blocks).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "game/frmZeffik.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"

namespace {

// The game folder sits beside the folder of this program.
std::string gameFolder() {
    return (std::filesystem::path(zk::installedProgramFolder()).parent_path() / "Zeffik3D").string();
}

void loadRepeatedly(benchmark::State& state, const std::string& folder, const std::string& level) {
    zk::GameFiles files;
    files.folders.program = folder;
    for (auto _ : state) {
        zk::Window launcher;
        zk::frmZeffik game(launcher, files);
        game.storeconstants();
        game.buildframes();
        try {
            game.loadmap(level);
        } catch (const zk::RuntimeError& e) {
            state.SkipWithError((std::string(e.what()) + " (is zeffik_data built into " + folder + "?)").c_str());
            break;
        }
        if (game.blockcount != zk::kLastBlock + 1) {
            state.SkipWithError((level + " does not hold 51 blocks").c_str());
            break;
        }
        benchmark::DoNotOptimize(game.blockcount);
    }
}

void BM_loadmap_grand_tour(benchmark::State& state) {
    const std::string folder = gameFolder();
    loadRepeatedly(state, folder, folder + "/10-grand-tour.txt");
}
BENCHMARK(BM_loadmap_grand_tour)->Unit(benchmark::kMillisecond);

// A level of 51 blocks in the temporary folder, block n of type typeOf(n).
std::string writeLevel(const QTemporaryDir& levels, int (*typeOf)(int)) {
    std::string level = levels.filePath("level.txt").toStdString();
    std::ofstream out(level, std::ios::binary);
    out << "Fifty-one blocks\n";
    for (int n = 0; n <= zk::kLastBlock; ++n) out << typeOf(n) << "," << n % 9 << "," << n / 9 << "," << n % 3 << "\n";
    return level;
}

void BM_loadmap_51_blocks_all_types(benchmark::State& state) {
    QTemporaryDir levels;
    loadRepeatedly(state, gameFolder(), writeLevel(levels, [](int n) { return n % 5; }));
}
BENCHMARK(BM_loadmap_51_blocks_all_types)->Unit(benchmark::kMillisecond);

void BM_loadmap_51_blocks_one_type(benchmark::State& state) {
    QTemporaryDir levels;
    loadRepeatedly(state, gameFolder(), writeLevel(levels, [](int) { return 1; }));
}
BENCHMARK(BM_loadmap_51_blocks_one_type)->Unit(benchmark::kMillisecond);

}  // namespace

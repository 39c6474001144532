// Loading a 51-block level, all five block types, from the game folder's own
// meshes and textures: a fresh game window with its frames, then loadmap.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "game/frmZeffik.h"
#include "platform/errors.h"
#include "platform/program_folder.h"

namespace {

// The game folder sits beside the folder of this program.
std::string gameFolder() {
    return (std::filesystem::path(zk::programFolder()).parent_path() / "Zeffik3D").string();
}

void BM_loadmap_51_blocks(benchmark::State& state) {
    const std::string folder = gameFolder();
    QTemporaryDir levels;
    const std::string level = levels.filePath("big.txt").toStdString();
    {
        std::ofstream out(level, std::ios::binary);
        out << "Fifty-one blocks\n";
        for (int n = 0; n <= zk::kLastBlock; ++n)
            out << n % 5 << "," << n % 9 << "," << n / 9 << "," << n % 3 << "\n";
    }
    zk::setProgramFolder(folder);
    for (auto _ : state) {
        zk::Window launcher;
        zk::frmZeffik game(launcher);
        game.storeconstants();
        game.buildframes();
        try {
            game.loadmap(level);
        } catch (const zk::RuntimeError& e) {
            state.SkipWithError((std::string(e.what()) + " (is zeffik_data built into " + folder + "?)").c_str());
            break;
        }
        benchmark::DoNotOptimize(game.blockcount);
    }
    zk::setProgramFolder({});
}
BENCHMARK(BM_loadmap_51_blocks)->Unit(benchmark::kMillisecond);

}  // namespace

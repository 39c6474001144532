// Fuzzes the reader of recorded runs: the input is a run file, read as
// zeffik3d --replay and zeffik-replay read it.
//
// Besides crashes and undefined behaviour it stops on:
// - an error of another kind than the reader's own, or one at a line the
//   input does not have;
// - a run that does not read back the same once written again.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/run/run_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    zk::RunFile run;
    try {
        run = zk::readrunfile(text);
    } catch (const zk::RunFileError& e) {
        const long lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (e.line < 0 || e.line > lines) std::abort();
        return 0;
    }
    const zk::RunFile again = zk::readrunfile(zk::writerunfile(run));
    if (again.level != run.level || again.levelhash != run.levelhash || again.events != run.events) std::abort();
    return 0;
}

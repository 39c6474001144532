#include "world/update_line.h"

#include <cstdio>

#include "platform/scene/frame.h"
#include "world/main_loop.h"

namespace zk {

std::string updateline(uint64_t n, const frmZeffik& f) {
    const D3DVECTOR p = f.player->GetPosition(f.world.get());
    D3DVECTOR dir, up;
    f.player->GetOrientation(f.world.get(), dir, up);
    char line[320];
    std::snprintf(line, sizeof line, "u %llu st %d af %d p %.9g %.9g %.9g d %.9g %.9g vs %.9g jf %.9g sc %d wc %d lt %d\n",
                  static_cast<unsigned long long>(n), f.playerstate, f.animframe, p.x, p.y, p.z, dir.x, dir.z,
                  f.vspeed, f.jumpforward, f.stateclock, f.walkclock, f.lasttick);
    return line;
}

bool startupdatetrace(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    // Numbered from the first update the trace sees; flushed line by line,
    // as the game ends by leaving the process.
    passhooks().updatedone = [file, n = uint64_t(0)](const frmZeffik& game, uint64_t) mutable {
        std::fputs(updateline(++n, game).c_str(), file);
        std::fflush(file);
    };
    return true;
}

}  // namespace zk

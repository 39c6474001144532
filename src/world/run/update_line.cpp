#include "world/run/update_line.h"

#include "platform/runtime/word_number.h"
#include "platform/scene/frame.h"

namespace zk {

std::string updateline(uint64_t n, const frmZeffik& f) {
    const D3DVECTOR p = f.player->GetPosition(f.world.get());
    D3DVECTOR dir, up;
    f.player->GetOrientation(f.world.get(), dir, up);
    using std::to_string;
    return "u " + to_string(n) + " st " + to_string(f.playerstate) + " af " + to_string(f.animframe) + " p " +
           numberword(p.x) + " " + numberword(p.y) + " " + numberword(p.z) + " d " + numberword(dir.x) + " " +
           numberword(dir.z) + " vs " + numberword(f.vspeed) + " jf " + numberword(f.jumpforward) + " sc " +
           to_string(f.stateclock) + " wc " + to_string(f.walkclock) + " lt " + to_string(f.lasttick) + "\n";
}

}  // namespace zk

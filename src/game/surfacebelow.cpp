#include "game/surfacebelow.h"

#include "game/blockbox.h"
#include "platform/runtime/arith.h"

namespace zk {

float surfacebelow(const frmZeffik& game, const D3DVECTOR& feet) {
    // Nothing lies below the ground: a block sunk deeper has its top under it.
    float surface = 0;
    for (int16_t i = 0; i < game.blockcount; ++i) {
        if (!onfootprint(game.blockx[i], game.blockz[i], feet.x, feet.z)) continue;
        const float top = toFloat(blocktop(game.blocky[i]));
        if (top <= feet.y && top > surface) surface = top;
    }
    return surface;
}

}  // namespace zk

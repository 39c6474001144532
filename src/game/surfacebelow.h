#pragma once
// The surface the rules would put Zeffik on, straight below him: the top of
// the highest block whose footprint holds his x and z and that lies at or
// below his feet, or the ground at 0 when that is higher or there is none.
// It reads the blocks as the collision step does (game/blockbox.h) and
// changes nothing; the shadow is drawn on it.

#include "game/frmZeffik.h"

namespace zk {

float surfacebelow(const frmZeffik& game, const D3DVECTOR& feet);

}  // namespace zk

#pragma once
// The line that tells the state after an update, as zeffik-replay prints it
// and the game writes it to its update trace (world/run/update_trace.h): the
// update's number, the player's state, animation frame, position, facing,
// vertical speed, forward jump speed and clocks.

#include <cstdint>
#include <string>

#include "game/frmZeffik.h"

namespace zk {

// "u N st STATE af FRAME p X Y Z d DX DZ vs VSPEED jf JUMPFORWARD sc STATECLOCK wc WALKCLOCK lt LASTTICK"
std::string updateline(uint64_t n, const frmZeffik& game);

}  // namespace zk

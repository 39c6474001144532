#pragma once
// The line that tells the state after an update, as zeffik-replay prints it
// and the game writes it to its update trace (world/run/update_trace.h): the
// update's number, then each field of kUpdateFields (world/run/update_fields.h)
// with its word and values, in that order.

#include <cstdint>
#include <string>

#include "game/frmZeffik.h"

namespace zk {

// The line after update n of game, with its line end: updatelineform() says
// its form.
std::string updateline(uint64_t n, const frmZeffik& game);

}  // namespace zk

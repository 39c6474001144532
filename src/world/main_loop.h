#pragma once
// The arithmetic of the game window's resize handler.

#include <cstdint>

namespace zk {

// Where a viewport of viewportsize starts so that it sits centred on a device
// of devicesize: the 16-bit difference (Overflow when it does not fit), as a
// float, halved, rounded to the nearest whole number with ties to even.
int32_t centreoffset(int16_t devicesize, int16_t viewportsize);

}  // namespace zk

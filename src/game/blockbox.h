#pragma once
// The box every block is to the rules, whatever its mesh looks like. The
// collision step and the surface below Zeffik both measure with it:
//   footprint  x and z within +-280 of the block (edges included),
//   band       by - 200 < y < by + 359 (the player is inside the block),
//   top        by + 360.
// Bounds are worked out in double and rounded to float before comparing
// (Overflow when one does not fit a float); the top stays a double, for the
// collision step compares it so.

#include "platform/runtime/arith.h"

namespace zk {

inline bool onfootprint(double bx, double bz, float x, float z) {
    const float left = toFloat(bx - 280), right = toFloat(bx + 280);
    const float back = toFloat(bz - 280), front = toFloat(bz + 280);
    return left <= x && x <= right && back <= z && z <= front;
}

inline bool insideband(double by, float y) { return toFloat(by - 200) < y && y < toFloat(by + 359); }

inline double blocktop(double by) { return by + 360; }

}  // namespace zk

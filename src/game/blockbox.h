#pragma once
// Where a block stands and the box it is to the rules, whatever its mesh looks
// like. The loader places blocks with the grid numbers; the collision step and
// the surface below Zeffik both measure with the box:
//   footprint  x and z within +-kFootprintReach of the block (edges included),
//   band       by - kBandBelow < y < by + kBandAbove (the player is inside),
//   top        by + kTopAbove.
// Bounds are worked out in double and rounded to float before comparing
// (Overflow when one does not fit a float); the top stays a double, for the
// collision step compares it so.

#include "platform/runtime/arith.h"

namespace zk {

// One step of the level file's grid, in world units, on every axis: a block
// is a cube this wide, so blocks side by side touch.
constexpr int kGridStep = 300;
// A block's frame stands this far below its grid height, so that its drawn
// box (kBlockScale times the mesh's) sits on the ground at height 0.
constexpr int kBlockDrop = 60;
// The loader scales every block mesh by this: the meshes are a third of a
// grid step, so the drawn box reaches kGridStep / 2 = 150 from its centre.
constexpr int kBlockScale = 3;

// How far from a block's centre Zeffik still stands on it: wider than the
// drawn box (150), so that neighbouring footprints overlap and he can stand
// on a block's edge without falling off.
constexpr int kFootprintReach = 280;
// The band of heights in which Zeffik is inside a block (both ends left out):
// from kBandBelow under the block's origin to one unit below its top, so that
// standing on the top is not being inside.
constexpr int kBandBelow = 200;
constexpr int kBandAbove = 359;
// The top Zeffik lands and stands on, above the block's origin: its grid
// height plus one grid step (kGridStep + kBlockDrop).
constexpr int kTopAbove = 360;

inline bool onfootprint(double bx, double bz, float x, float z) {
    const float left = toFloat(bx - kFootprintReach), right = toFloat(bx + kFootprintReach);
    const float back = toFloat(bz - kFootprintReach), front = toFloat(bz + kFootprintReach);
    return left <= x && x <= right && back <= z && z <= front;
}

inline bool insideband(double by, float y) { return toFloat(by - kBandBelow) < y && y < toFloat(by + kBandAbove); }

inline double blocktop(double by) { return by + kTopAbove; }

}  // namespace zk

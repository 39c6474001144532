#include "platform/gl/floor_lines.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// A stretch of a line, from `from` to `to` along it; empty when to < from.
struct Stretch {
    float from = 1.0f, to = 0.0f;
    bool empty() const { return to < from; }
};

Stretch hull(const Stretch& a, const Stretch& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.from, b.from), std::max(a.to, b.to)};
}

Stretch meet(const Stretch& a, const Stretch& b) { return {std::max(a.from, b.from), std::min(a.to, b.to)}; }

// Where a line that passes across from a circle's centre, at along on it,
// runs inside the circle of the given reach squared.
Stretch insidecircle(float across, float along, float reachSquared) {
    const float left = reachSquared - across * across;
    if (left <= 0.0f) return {};
    const float half = std::sqrt(left);
    return {along - half, along + half};
}

}  // namespace

std::vector<glm::vec2> visiblefloorlines(const FloorGrid& grid) {
    std::vector<glm::vec2> ends;
    if (grid.cell <= 0.0f || grid.cells <= 0) return ends;
    // The fade is by the distance from the eye, which stands eye.y above the
    // floor: on the floor, a circle round the point below it.
    const float height = grid.eye.y * grid.eye.y;
    const float nearSquared = kFloorNearFadeTo * kFloorNearFadeTo - height;
    const float areaSquared = kFloorAreaFadeTo * kFloorAreaFadeTo - height;
    const float poolSquared = grid.poolReach * grid.poolReach;
    const auto n = float(grid.cells);
    const glm::vec2 eye(grid.eye.x, grid.eye.z);
    const glm::vec2 areaFrom(grid.area.x, grid.area.y), areaTo(grid.area.z, grid.area.w);
    for (int k = -grid.cells; k <= grid.cells; ++k) {
        // a = 0: the line along z at x = crossing.x + k cells; a = 1: the
        // line along x at z = crossing.z + k cells.
        for (int a = 0; a < 2; ++a) {
            const int b = 1 - a;
            const float at = grid.crossing[a] + float(k) * grid.cell;
            Stretch shown = insidecircle(at - eye[a], eye[b], nearSquared);
            if (at > areaFrom[a] && at < areaTo[a])
                shown = hull(shown, meet(insidecircle(at - eye[a], eye[b], areaSquared), {areaFrom[b], areaTo[b]}));
            shown = hull(shown, insidecircle(at - grid.pool[a], grid.pool[b], poolSquared));
            shown = meet(shown, {grid.crossing[b] - n * grid.cell, grid.crossing[b] + n * grid.cell});
            if (shown.empty()) continue;
            const auto across = float(k);
            const float from = (shown.from - grid.crossing[b]) / grid.cell;
            const float to = (shown.to - grid.crossing[b]) / grid.cell;
            if (a == 0)
                ends.insert(ends.end(), {{across, from}, {across, to}});
            else
                ends.insert(ends.end(), {{from, across}, {to, across}});
        }
    }
    return ends;
}

}  // namespace zk

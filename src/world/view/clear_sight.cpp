#include "world/view/clear_sight.h"

#include <algorithm>
#include <cmath>

#include "game/blockbox.h"

namespace zk {

namespace {

// Where the line target + t * along (0 <= t <= 1) enters the box low..high,
// or 1 when it does not; 1 too when target is inside it already.
float entry(const glm::vec3& target, const glm::vec3& along, const glm::vec3& low, const glm::vec3& high) {
    float enter = 0.0f, leave = 1.0f;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = target[axis], step = along[axis];
        if (from < low[axis] || from > high[axis]) inside = false;
        if (std::abs(step) < 1e-6f) {
            if (from < low[axis] || from > high[axis]) return 1.0f;
            continue;
        }
        float near = (low[axis] - from) / step, far = (high[axis] - from) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return 1.0f;
    }
    return inside ? 1.0f : enter;
}

}  // namespace

float clearshare(const frmZeffik& game, const glm::vec3& target, const glm::vec3& eye) {
    const glm::vec3 along = eye - target;
    float share = 1.0f;
    // The ground: the eye stays above it.
    if (eye.y < kEyeClearance && target.y > kEyeClearance)
        share = std::min(share, (target.y - kEyeClearance) / (target.y - eye.y));
    for (int16_t i = 0; i < game.blockcount; ++i) {
        const glm::vec3 centre(float(game.blockx[i]), 0.0f, float(game.blockz[i]));
        const glm::vec3 low =
            centre + glm::vec3(-kDrawnHalfWidth, float(game.blocky[i]) + kDrawnBottom, -kDrawnHalfWidth);
        const glm::vec3 high = centre + glm::vec3(kDrawnHalfWidth, float(blocktop(game.blocky[i])), kDrawnHalfWidth);
        const glm::vec3 clearance(kEyeClearance);
        // Kept at a distance from the faces, unless he himself is that near
        // them: then at least out of the block.
        float enters = entry(target, along, low - clearance, high + clearance);
        if (enters >= 1.0f) enters = entry(target, along, low, high);
        share = std::min(share, enters);
    }
    return std::max(share, 0.0f);
}

}  // namespace zk

/*
 * Finds the blocks that hide Zeffik from an eye and fades them. update tests each block against
 * the heights on him through standsbetween, eases that block's opacity and rebuilds the overlay's
 * list of faded blocks from nothing. The opacities carry over from frame to frame, so each view
 * needs a SeeThrough of its own.
 */
#include "world/view/clear_sight.h"

#include <algorithm>
#include <cmath>

#include <glm/vector_relational.hpp>

#include "game/blockbox.h"
#include "platform/scene/frame.h"

namespace zk {

namespace {

// Whether the line from + t * along (0 <= t <= 1) meets the box low..high.
bool meets(const glm::vec3& from, const glm::vec3& along, const glm::vec3& low, const glm::vec3& high) {
    // enter and leave bound the stretch of the line inside the slabs tried so far; once enter
    // passes leave, no point lies in all three.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = along[axis];
        if (std::abs(step) < 1e-6f) {
            if (start < low[axis] || start > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - start) / step, far = (high[axis] - start) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

bool standsbetween(const frmZeffik& game, int16_t i, const glm::vec3& target, const glm::vec3& eye) {
    const glm::vec3 centre(float(game.blockx[i]), 0.0f, float(game.blockz[i]));
    const glm::vec3 low = centre + glm::vec3(-kDrawnHalfWidth, float(game.blocky[i]) + kDrawnBottom, -kDrawnHalfWidth);
    const glm::vec3 high = centre + glm::vec3(kDrawnHalfWidth, float(blocktop(game.blocky[i])), kDrawnHalfWidth);
    // The eye keeps its distance from the faces (the picture's front plane
    // would cut into them); the line to him is the block as drawn.
    const glm::vec3 clearance(kEyeClearance);
    if (glm::all(glm::greaterThan(eye, low - clearance)) && glm::all(glm::lessThan(eye, high + clearance))) return true;
    return meets(target, eye - target, low, high);
}

glm::vec3 aboveground(glm::vec3 eye) {
    eye.y = std::max(eye.y, kEyeClearance);
    return eye;
}

void SeeThrough::update(const frmZeffik& game, const glm::vec3& eye, float dt, SceneOverlay& overlay) {
    // opacity_ is made as zeros, so without this fill the blocks would fade in from invisible at
    // the first update.
    if (!started_) opacity_.fill(1.0f);
    started_ = true;
    const D3DVECTOR feet = game.player->GetPosition(game.world.get());
    // With the time in the exponent the fade runs alike at any frame rate: 16 ms close about 17%
    // of the gap, taking a solid block to about 0.87.
    const float step = 1.0f - std::exp(-kFadeRate * std::max(dt, 0.0f));
    overlay.faded.clear();
    for (int16_t i = 0; i < game.blockcount; ++i) {
        bool between = false;
        for (const float height : kSightHeights)
            between = between || standsbetween(game, i, glm::vec3(feet.x, feet.y + height, feet.z), eye);
        float& opacity = opacity_[size_t(i)];
        opacity += ((between ? kFadedOpacity : 1.0f) - opacity) * step;
        // The easing only nears 1, so the last bit is snapped and the block leaves the faded list.
        if (opacity > 0.995f) opacity = 1.0f;
        if (opacity < 1.0f && game.blockframes[i]) overlay.faded.push_back({game.blockframes[i].get(), opacity});
    }
}

void SeeThrough::clear(SceneOverlay& overlay) {
    opacity_.fill(1.0f);
    overlay.faded.clear();
}

}  // namespace zk

/*
 * Works out the pose for the view behind Zeffik. start takes over his heading and height with both
 * speeds at zero; update then springs each toward his, going on from the state the last call left.
 * From the sprung heading, the orbit and the pitch come an eye and a point to look at, which
 * lookpose turns into a matrix.
 */
#include "world/view/behind_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/camera_drag.h"
#include "platform/scene/frame.h"
#include "world/view/clear_sight.h"
#include "world/view/spring.h"

namespace zk {

namespace {

constexpr float kPi = 3.14159265358979f;

// The angle a less b, between -pi and pi.
float anglebetween(float a, float b) { return std::remainder(a - b, 2 * kPi); }

glm::vec3 feetof(const frmZeffik& game) {
    const D3DVECTOR feet = game.player->GetPosition(game.world.get());
    return {feet.x, feet.y, feet.z};
}

}  // namespace

float headingof(const frmZeffik& game) {
    D3DVECTOR direction{}, up{};
    game.player->GetOrientation(game.world.get(), direction, up);
    return std::atan2(direction.x, direction.z);
}

glm::mat4 lookpose(const glm::vec3& eye, const glm::vec3& at) {
    // Left-handed: x right, y up, z into the picture.
    const glm::vec3 forward = glm::normalize(at - eye);
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
    // Looking straight up or down, the cross product all but vanishes and gives no direction to
    // normalize, so the x axis stands in.
    right = glm::length(right) > 1e-4f ? glm::normalize(right) : glm::vec3(1, 0, 0);
    const glm::vec3 up = glm::cross(forward, right);
    glm::mat4 pose(1.0f);
    pose[0] = glm::vec4(right, 0);
    pose[1] = glm::vec4(up, 0);
    pose[2] = glm::vec4(forward, 0);
    pose[3] = glm::vec4(eye, 1);
    return pose;
}

void BehindView::start(const frmZeffik& game) {
    heading_ = headingof(game);
    turnspeed_ = 0.0f;
    height_ = feetof(game).y;
    risespeed_ = 0.0f;
    orbit_ = 0.0f;
}

glm::mat4 BehindView::update(const frmZeffik& game, SceneOverlay& overlay, float dt, float distance, float tilt) {
    // A right drag orbits as it orbits the written camera.
    orbit_ -= overlay.orbitDrag.x / float(kPointsPerRadian);
    overlay.orbitDrag = glm::vec2(0.0f);

    const glm::vec3 feet = feetof(game);
    // The offset is taken the short way round: at 3.1 with him at -3.1 it is about -0.08, not 6.2,
    // so the view turns on across pi instead of swinging all the way back.
    springstep(heading_, turnspeed_, anglebetween(heading_, headingof(game)), kBehindTurnRate, dt);
    heading_ = std::remainder(heading_, 2 * kPi);
    springstep(height_, risespeed_, height_ - feet.y, kBehindRiseRate, dt);

    const float yaw = heading_ + orbit_;
    const float pitch = std::clamp(kBehindPitch + tilt, kFlattestPitch, kSteepestPitch);
    const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
    const glm::vec3 focus(feet.x, height_, feet.z);
    const glm::vec3 wanted = focus - ahead * (distance * std::cos(pitch)) +
                             glm::vec3(0.0f, kBehindLookHeight + distance * std::sin(pitch), 0.0f);
    const glm::vec3 at = focus + ahead * kBehindLookAhead + glm::vec3(0.0f, kBehindLookHeight, 0.0f);
    // Blocks in the way are drawn see-through; only the ground keeps it up.
    const glm::vec3 eye = aboveground(wanted);
    // With the eye within 1 of at there is hardly a direction to normalize, so it looks level
    // along the yaw instead.
    return lookpose(eye, glm::distance(at, eye) > 1.0f ? at : eye + ahead);
}

}  // namespace zk

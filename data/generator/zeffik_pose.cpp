#include "zeffik_pose.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

namespace zk::datagen {

namespace {

const glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// A turn of degrees about axis, as the game turns frames: a positive angle
// about +x turns +y toward +z, about +y turns +z toward +x, about +z turns
// +x toward +y.
glm::quat turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Lean (x), turn (y) and tilt (z) of a body part.
glm::quat bodyTurn(const glm::vec3& a) { return turn(a.y, kY) * turn(a.x, kX) * turn(a.z, kZ); }

void setArm(PoseTransforms& t, PartId upper, PartId lower, const ArmPose& arm, float side) {
    t[upper].rotation = turn(side * arm.out, kZ) * turn(-arm.forward, kX);
    t[lower].rotation = turn(side * arm.wave, kZ) * turn(-arm.elbow, kX);
}

void setLeg(PoseTransforms& t, PartId upper, PartId lower, PartId foot, const LegPose& leg, float side,
            float hipsLean) {
    // The swing is measured from the vertical, so leaning the hips does not
    // swing the legs with them.
    t[upper].rotation = turn(side * leg.out, kZ) * turn(-(leg.forward + hipsLean), kX);
    t[lower].rotation = turn(leg.knee, kX);
    // Undo the shin's pitch so the sole stays level, then point the toes.
    t[foot].rotation = turn(leg.forward - leg.knee + leg.toe, kX);
}

glm::mat4 local(const PartTransform& t) {
    return glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(t.rotation);
}

// Each part's transform to the model's root.
std::array<glm::mat4, PartCount> modelTransforms(const PoseTransforms& t) {
    const auto& parts = zeffikParts();
    std::array<glm::mat4, PartCount> m{};
    for (int i = 0; i < PartCount; ++i) m[i] = parts[i].parent < 0 ? local(t[i]) : m[parts[i].parent] * local(t[i]);
    return m;
}

}  // namespace

PoseTransforms poseTransforms(const Pose& pose) {
    const auto& parts = zeffikParts();
    PoseTransforms t;
    for (int i = 0; i < PartCount; ++i) t[i].position = parts[i].joint;

    t[Hips].rotation = bodyTurn(pose.hips);
    t[Torso].rotation = bodyTurn(pose.torso);
    t[Head].rotation = bodyTurn(pose.head);
    t[Antenna].rotation = turn(pose.antenna.x, kX) * turn(-pose.antenna.y, kZ);
    // His left is -x, his right +x.
    setArm(t, UpperArmL, LowerArmL, pose.armL, -1);
    setArm(t, UpperArmR, LowerArmR, pose.armR, 1);
    setLeg(t, UpperLegL, LowerLegL, FootL, pose.legL, -1, pose.hips.x);
    setLeg(t, UpperLegR, LowerLegR, FootR, pose.legR, 1, pose.hips.x);

    if (!pose.grounded) {
        t[Hips].position = {0, pose.lift, 0};
        return t;
    }

    // With the hips at the origin, find the lowest sole corner and the ankles.
    t[Hips].position = glm::vec3(0.0f);
    const auto m = modelTransforms(t);
    float lowest = std::numeric_limits<float>::max();
    glm::vec3 ankles(0.0f);
    for (PartId foot : {FootL, FootR}) {
        ankles += glm::vec3(m[foot][3]);
        for (const PartBox& box : parts[foot].boxes)
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 p((corner & 1) ? box.hi.x : box.lo.x, (corner & 2) ? box.hi.y : box.lo.y,
                                  (corner & 4) ? box.hi.z : box.lo.z);
                lowest = std::min(lowest, (m[foot] * glm::vec4(p, 1.0f)).y);
            }
    }
    t[Hips].position.y = -lowest + pose.lift;
    if (pose.centreFeet) {
        t[Hips].position.x = -ankles.x / 2;
        t[Hips].position.z = -ankles.z / 2;
    }
    return t;
}

}  // namespace zk::datagen

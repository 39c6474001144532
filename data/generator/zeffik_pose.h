#pragma once
// A pose of Zeffik in joint angles (degrees), and the frame transforms that
// put his parts in it. Every default is his relaxed standing pose.

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "zeffik_parts.h"

namespace zk::datagen {

struct ArmPose {
    float forward = 5;  // swing forward (negative: back)
    float out = 8;      // raise sideways, away from the body
    float elbow = 15;   // bend the forearm forward
    float wave = 0;     // swing the forearm outward (upward when the arm is raised)
};

struct LegPose {
    float forward = 2;  // swing forward from straight down, whatever the hips' lean (negative: back)
    float out = 2;      // spread sideways
    float knee = 4;     // bend the shin back
    float toe = 0;      // point the toes down from flat (negative: up)
};

struct Pose {
    glm::vec3 hips{0, 0, 0};   // lean forward, turn to his right, tilt his right side up
    glm::vec3 torso{2, 0, 0};  // the same, relative to the hips
    glm::vec3 head{-3, 0, 0};  // nod down, turn to his right, tilt his right side up
    glm::vec2 antenna{0, 0};   // bend forward, bend to his right
    ArmPose armL;
    ArmPose armR;
    LegPose legL;
    LegPose legR;
    // Grounded poses stand the lower sole on the ground (raised by lift);
    // airborne ones put the hips at height lift.
    bool grounded = true;
    // Keeps the ankles centred under the model's origin, so crouching and
    // turning on the spot do not slide the feet.
    bool centreFeet = true;
    float lift = 0;
};

// One frame's transform to its parent: rotate, then move to position.
struct PartTransform {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
};

using PoseTransforms = std::array<PartTransform, PartCount>;

// The transforms of every part in pose. The feet are turned so that the
// soles stay level unless the pose points the toes.
PoseTransforms poseTransforms(const Pose& pose);

}  // namespace zk::datagen

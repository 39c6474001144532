#pragma once
// Zeffik's body: a tree of parts, each its own frame in the model, made of
// boxes in the part's own axes. A part's origin is its joint. Zeffik faces +z,
// his right hand is on +x, and he is about 250 units tall with his soles at
// y = 0 when he stands.

#include <vector>

#include <glm/vec3.hpp>

#include "x_file.h"

namespace zk::datagen {

enum class Paint {
    Skin,
    Suit,
    Shoe,
    Sole,
    Glove,
    EyeWhite,
    Pupil,
    Glint,
    Nose,
    Mouth,
    Blush,
    Belt,
    Gold,
    Backpack,
    Lamp,
    Antenna,
    AntennaTip,
};

// A box of a part; tilt turns it about the z axis through its centre, in degrees.
struct PartBox {
    glm::vec3 lo;
    glm::vec3 hi;
    Paint paint;
    float tilt = 0.0f;
};

enum PartId {
    Hips,
    Torso,
    Head,
    Antenna,
    UpperArmL,
    LowerArmL,
    UpperArmR,
    LowerArmR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    PartCount
};

struct Part {
    const char* name = "";  // the frame's name in the model
    int parent = -1;        // a PartId, or -1 for the hips (under the model's root frame)
    glm::vec3 joint{0.0f};  // the joint in the parent's axes (the hips' place comes from the pose)
    std::vector<PartBox> boxes;
};

// The parts, indexed by PartId; parents come before their children.
const std::vector<Part>& zeffikParts();

// The material of a paint.
XMaterial paintMaterial(Paint paint);

}  // namespace zk::datagen

#include "zeffik_parts.h"

#include "zeffik_colours.h"

namespace zk::datagen {

namespace {

using P = Paint;

// The boxes are laid out by hand, one a line with its comment, to be read
// as a table; the formatter leaves them so.
// clang-format off
// The boxes of the two hands and of the two feet are the same on both sides.
const std::vector<PartBox> kUpperArm = {
    {{-7, -32, -7}, {7, 4, 7}, P::Skin},
};
const std::vector<PartBox> kLowerArm = {
    {{-6, -26, -6}, {6, 2, 6}, P::Skin},
    {{-9, -28, -9}, {9, -24, 9}, P::Glove},       // cuff
    {{-8.5f, -42, -8.5f}, {8.5f, -26, 8.5f}, P::Glove},  // hand
    {{-3.5f, -35, 8.5f}, {3.5f, -29, 12}, P::Glove},     // thumb
};
const std::vector<PartBox> kUpperLeg = {
    {{-9, -46, -9}, {9, 3, 9}, P::Suit},
};
const std::vector<PartBox> kLowerLeg = {
    {{-8, -44, -8}, {8, 2, 8}, P::Suit},
};
const std::vector<PartBox> kFoot = {
    {{-11, -13, -11}, {11, 1, 21}, P::Shoe},
    {{-12, -17, -12}, {12, -13, 22}, P::Sole},
    {{-11, -12, 17}, {11, -2, 23}, P::Glove},     // toe cap
    {{-4, 0.5f, 2}, {4, 2, 15}, P::Glove},        // laces
};

std::vector<Part> makeParts() {
    std::vector<Part> parts(PartCount);
    parts[Hips] = {"Hips", -1, {0, 111, 0}, {
        {{-24, -10, -15}, {24, 12, 15}, P::Suit},
        {{-25, 7, -16}, {25, 13, 16}, P::Belt},
        {{-6, 6, 16}, {6, 14, 18}, P::Gold},       // buckle
    }};
    parts[Torso] = {"Torso", Hips, {0, 12, 0}, {
        {{-25, 0, -17}, {25, 50, 17}, P::Skin},
        // Dungarees: bib, straps front and back, over the shoulders.
        {{-16, 0, 17}, {16, 30, 19}, P::Suit},
        {{-16, 30, 17}, {-10, 50, 19}, P::Suit},
        {{10, 30, 17}, {16, 50, 19}, P::Suit},
        {{-16, 0, -19}, {-10, 50, -17}, P::Suit},
        {{10, 0, -19}, {16, 50, -17}, P::Suit},
        {{-16, 50, -19}, {-10, 52, 19}, P::Suit},
        {{10, 50, -19}, {16, 52, 19}, P::Suit},
        // A golden Z on the bib, read from the front (his left is the reader's right).
        {{-9, 23, 19}, {9, 27, 20.5f}, P::Gold},
        {{-9, 3, 19}, {9, 7, 20.5f}, P::Gold},
        {{-13, 13, 19}, {13, 17, 20.5f}, P::Gold, -48},
        // Backpack with two lamps, what the camera sees most of the time.
        {{-14, 8, -26}, {14, 42, -17}, P::Backpack},
        {{-15, 34, -27}, {15, 44, -16}, P::Belt},
        {{-10, 14, -27}, {-4, 20, -26}, P::Lamp},
        {{4, 14, -27}, {10, 20, -26}, P::Lamp},
    }};
    parts[Head] = {"Head", Torso, {0, 50, 0}, {
        {{-10, -3, -10}, {10, 4, 10}, P::Skin},    // neck
        {{-29, 2, -25}, {29, 48, 25}, P::Skin},
        {{-30, 40, -26}, {30, 54, 26}, P::Suit},   // cap
        {{-23, 40, 25}, {23, 44, 38}, P::Suit},    // brim
        {{-8, 40, -27}, {8, 44, -26}, P::Gold},    // cap strap at the back
        // Eyes, pupils looking a little down, a glint in each.
        {{6, 20, 25}, {21, 37, 27.5f}, P::EyeWhite},
        {{-21, 20, 25}, {-6, 37, 27.5f}, P::EyeWhite},
        {{10, 22, 27.5f}, {17, 31, 28.5f}, P::Pupil},
        {{-17, 22, 27.5f}, {-10, 31, 28.5f}, P::Pupil},
        {{14, 27, 28.5f}, {16.5f, 29.5f, 29}, P::Glint},
        {{-13.5f, 27, 28.5f}, {-11, 29.5f, 29}, P::Glint},
        // Brows raised at the outer ends: a cheerful face.
        {{6, 37.5f, 25}, {21, 40, 26.5f}, P::Pupil, 8},
        {{-21, 37.5f, 25}, {-6, 40, 26.5f}, P::Pupil, -8},
        {{-5, 11, 25}, {5, 19, 34}, P::Nose},
        // A smile: a mouth with its corners turned up.
        {{-11, 5, 25}, {11, 8, 26.5f}, P::Mouth},
        {{-14, 7, 25}, {-11, 11, 26.5f}, P::Mouth},
        {{11, 7, 25}, {14, 11, 26.5f}, P::Mouth},
        {{15, 10, 25}, {23, 15, 26}, P::Blush},
        {{-23, 10, 25}, {-15, 15, 26}, P::Blush},
        {{29, 16, -6}, {35, 32, 6}, P::Skin},     // ears
        {{-35, 16, -6}, {-29, 32, 6}, P::Skin},
    }};
    parts[Antenna] = {"Antenna", Head, {0, 54, 0}, {
        {{-1.5f, -1, -1.5f}, {1.5f, 10, 1.5f}, P::Antenna},
        {{-6.5f, 9, -6.5f}, {6.5f, 22, 6.5f}, P::AntennaTip},
    }};
    parts[UpperArmL] = {"UpperArmL", Torso, {-32, 45, 0}, kUpperArm};
    parts[LowerArmL] = {"LowerArmL", UpperArmL, {0, -32, 0}, kLowerArm};
    parts[UpperArmR] = {"UpperArmR", Torso, {32, 45, 0}, kUpperArm};
    parts[LowerArmR] = {"LowerArmR", UpperArmR, {0, -32, 0}, kLowerArm};
    parts[UpperLegL] = {"UpperLegL", Hips, {-13, -4, 0}, kUpperLeg};
    parts[LowerLegL] = {"LowerLegL", UpperLegL, {0, -46, 0}, kLowerLeg};
    parts[FootL] = {"FootL", LowerLegL, {0, -44, 0}, kFoot};
    parts[UpperLegR] = {"UpperLegR", Hips, {13, -4, 0}, kUpperLeg};
    parts[LowerLegR] = {"LowerLegR", UpperLegR, {0, -46, 0}, kLowerLeg};
    parts[FootR] = {"FootR", LowerLegR, {0, -44, 0}, kFoot};
    return parts;
}
// clang-format on

// How much a paint glows by itself, as a share of its colour. The camera
// mostly sees Zeffik's back, which the sun never reaches; the glow keeps it
// from going muddy under the grey ambient light alone.
float glow(Paint paint) {
    switch (paint) {
    case P::Glint: return 1.0f;
    case P::Lamp: return 0.9f;
    case P::AntennaTip: return 0.7f;
    case P::EyeWhite: return 0.55f;
    case P::Gold:
    case P::Skin: return 0.4f;
    case P::Glove:
    case P::Backpack: return 0.35f;
    case P::Suit:
    case P::Shoe:
    case P::Nose:
    case P::Blush: return 0.3f;
    default: return 0.1f;
    }
}

glm::vec3 colour(Paint paint) {
    using namespace colours;
    switch (paint) {
    case P::Skin: return kSkin;
    case P::Suit: return kSuit;
    case P::Shoe: return kShoe;
    case P::Sole: return kSole;
    case P::Glove: return kGlove;
    case P::EyeWhite: return kEyeWhite;
    case P::Pupil: return kPupil;
    case P::Glint: return {1, 1, 1};
    case P::Nose: return kNose;
    case P::Mouth: return kMouth;
    case P::Blush: return kBlush;
    case P::Belt: return kBelt;
    case P::Gold: return kGold;
    case P::Backpack: return kBackpack;
    case P::Lamp: return kGold;
    case P::Antenna: return kAntenna;
    case P::AntennaTip: return kAntennaTip;
    }
    return {1, 0, 1};
}

}  // namespace

const std::vector<Part>& zeffikParts() {
    static const std::vector<Part> parts = makeParts();
    return parts;
}

XMaterial paintMaterial(Paint paint) {
    XMaterial m;
    const glm::vec3 c = colour(paint);
    m.diffuse = glm::vec4(c, 1.0f);
    const bool shiny = paint == P::EyeWhite || paint == P::Pupil || paint == P::Nose || paint == P::AntennaTip;
    m.power = shiny ? 40.0f : 12.0f;
    m.specular = glm::vec3(shiny ? 0.6f : 0.2f);
    m.emissive = c * glow(paint);
    return m;
}

}  // namespace zk::datagen

#pragma once
// Zeffik's colours, shared by his model and his picture on the title.
// The game lights him with a yellow-green sun (no blue at all) and a grey
// ambient light, so his colours lean on red and green: blue only ever shows
// at the ambient strength.

#include <glm/vec3.hpp>

namespace zk::datagen::colours {

constexpr glm::vec3 kSkin{1.00f, 0.52f, 0.10f};  // orange alien skin
constexpr glm::vec3 kSuit{0.22f, 0.78f, 0.32f};  // green dungarees and cap
constexpr glm::vec3 kShoe{0.92f, 0.12f, 0.10f};  // red trainers
constexpr glm::vec3 kSole{0.18f, 0.12f, 0.10f};
constexpr glm::vec3 kGlove{1.00f, 1.00f, 1.00f};  // white gloves and laces
constexpr glm::vec3 kEyeWhite{1.00f, 1.00f, 1.00f};
constexpr glm::vec3 kPupil{0.05f, 0.05f, 0.10f};
constexpr glm::vec3 kNose{0.95f, 0.18f, 0.12f};
constexpr glm::vec3 kMouth{0.40f, 0.06f, 0.06f};
constexpr glm::vec3 kBlush{1.00f, 0.45f, 0.50f};
constexpr glm::vec3 kBelt{0.35f, 0.22f, 0.10f};
constexpr glm::vec3 kGold{1.00f, 0.85f, 0.10f};  // buckle, chest letter, backpack lights
constexpr glm::vec3 kBackpack{0.85f, 0.14f, 0.16f};
constexpr glm::vec3 kAntenna{0.35f, 0.32f, 0.30f};
constexpr glm::vec3 kAntennaTip{1.00f, 0.30f, 0.80f};  // the glowing bobble

}  // namespace zk::datagen::colours

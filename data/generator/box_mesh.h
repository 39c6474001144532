#pragma once
// Boxes, the only shape the game's models are made of.

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "x_file.h"

namespace zk::datagen {

// Appends the box from lo to hi to mesh: 24 vertices, so every face has its
// own normal and the whole texture (u 0..1 left to right, v 0..1 top to bottom
// seen from outside, upright on the side faces), and 12 triangles wound
// clockwise seen from outside, all with material. place moves the box
// (rotation and translation only) after it is built.
void addBox(XMesh& mesh, glm::vec3 lo, glm::vec3 hi, uint32_t material, const glm::mat4& place = glm::mat4(1.0f));

}  // namespace zk::datagen

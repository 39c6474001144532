#pragma once
// The floor's grid lines as far as a player can see them: each line of the
// grid round the crossing nearest below the eye, cut to the stretch where its
// fade or the pool of light under it leaves it brighter than the black
// behind it. A line wholly dark is left out. Drawing every line whole costs
// llvmpipe most of what the overlays take, and most of their pixels are
// black.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zk {

// How the floor's lines fade (the overlay shader's): bright near the eye up
// to kFloorNearFadeFrom, black from kFloorNearFadeTo; over the level's area
// they reach on to kFloorAreaFadeTo.
inline constexpr float kFloorNearFadeFrom = 1500.0f;
inline constexpr float kFloorNearFadeTo = 5000.0f;
inline constexpr float kFloorAreaFadeTo = 8000.0f;

struct FloorGrid {
    glm::vec2 crossing{0.0f};  // x, z of the line crossing the lines are laid round
    float cell = 0.0f;         // from one line to the next
    int cells = 0;             // the lines reach this many cells each way from crossing
    glm::vec3 eye{0.0f};
    glm::vec4 area{0.0f};    // x0, z0, x1, z1: the lines fade out toward its rim
    glm::vec2 pool{0.0f};    // x, z the pool of light is centred on
    float poolReach = 0.0f;  // how far it lights the floor
};

// The lines' ends, two points each, in cells from grid.crossing (x, z).
std::vector<glm::vec2> visiblefloorlines(const FloorGrid& grid);

}  // namespace zk

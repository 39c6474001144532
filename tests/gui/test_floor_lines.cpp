// The floor's lines are laid only as far as they show: wherever the fade by
// the distance from the eye, over the level's area or not, or the pool of
// light round Zeffik's feet leaves a point of a line brighter than black, the
// line is laid there; lines wholly dark are left out.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/gl/floor_lines.h"

namespace zk::test {
namespace {

float smoothstep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Whether the floor's shader lights the point (x, 0, z) of a line above
// black: the brightest of its colour's parts (0.32 of a line, 0.19 of the
// pool) is at least half a step of an 8-bit channel.
bool lit(const FloorGrid& grid, float x, float z) {
    const glm::vec3 at(x, 0.0f, z);
    const float d = glm::distance(at, grid.eye);
    const float outside =
        std::max(std::max(grid.area.x - x, x - grid.area.z), std::max(grid.area.y - z, z - grid.area.w));
    const float infloor = 1.0f - smoothstep(-1200.0f, 0.0f, outside);
    const float fade = std::max(1.0f - smoothstep(kFloorNearFadeFrom, kFloorNearFadeTo, d),
                                infloor * (1.0f - smoothstep(kFloorNearFadeTo, kFloorAreaFadeTo, d)));
    const float pool = 1.0f - smoothstep(0.15f, 1.0f, glm::distance(glm::vec2(x, z), grid.pool) / grid.poolReach);
    return std::max(0.32f * fade, 0.19f * pool) * 255.0f >= 0.5f;
}

struct Case {
    const char* what;
    glm::vec3 eye;
    glm::vec4 area;
    glm::vec2 pool;
    bool someLeftOut;  // and the others cut short: the view sees past the lines' fade
};

class FloorLinesTest : public ::testing::TestWithParam<Case> {};

TEST_P(FloorLinesTest, EveryLitPointOfALineIsLaidAndDarkLinesAreLeftOut) {
    const Case& c = GetParam();
    const float cell = 300.0f, offset = 150.0f;
    const auto nearest = [&](float x) { return offset + std::round((x - offset) / cell) * cell; };
    const int cells = 18;
    FloorGrid grid{{nearest(c.eye.x), nearest(c.eye.z)}, cell, cells, c.eye, c.area, c.pool, 320.0f};
    const std::vector<glm::vec2> ends = visiblefloorlines(grid);
    ASSERT_EQ(ends.size() % 2, 0u);
    // Each laid line, by which way it runs and where it crosses: its stretch
    // in cells along it.
    const auto laid = [&](int a, float across, float along) {
        for (std::size_t i = 0; i < ends.size(); i += 2) {
            const glm::vec2 from = ends[i], to = ends[i + 1];
            const int runs = from.x == to.x ? 0 : 1;  // 0: along z
            if (runs != a || from[a] != across) continue;
            const int b = 1 - a;
            if (along >= std::min(from[b], to[b]) - 1e-3f && along <= std::max(from[b], to[b]) + 1e-3f) return true;
        }
        return false;
    };
    for (const glm::vec2& end : ends) {
        EXPECT_LE(std::abs(end.x), float(cells) + 1e-3f);
        EXPECT_LE(std::abs(end.y), float(cells) + 1e-3f);
    }
    int litLines = 0;
    for (int a = 0; a < 2; ++a)
        for (int k = -cells; k <= cells; ++k) {
            bool any = false;
            for (int step = -cells * 50; step <= cells * 50; ++step) {
                const float along = float(step) / 50.0f;
                const float x = grid.crossing.x + (a == 0 ? float(k) : along) * cell;
                const float z = grid.crossing.y + (a == 0 ? along : float(k)) * cell;
                if (!lit(grid, x, z)) continue;
                any = true;
                ASSERT_TRUE(laid(a, float(k), along)) << c.what << ": the line " << a << "/" << k << " is lit at " << x
                                                      << ", " << z << " but not laid there";
            }
            litLines += any;
        }
    EXPECT_GE(int(ends.size() / 2), litLines) << c.what;
    if (c.someLeftOut) {
        EXPECT_LT(ends.size() / 2, std::size_t(2 * (2 * cells + 1))) << c.what;
    }
    // And they are cut short, the pixels that would be black not drawn.
    float length = 0.0f;
    for (std::size_t i = 0; i < ends.size(); i += 2) length += glm::distance(ends[i], ends[i + 1]);
    if (c.someLeftOut) {
        EXPECT_LT(length, 0.8f * float(2 * (2 * cells + 1) * 2 * cells)) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, FloorLinesTest,
    ::testing::Values(
        Case{"low over a small level", {0, 400, -1200}, {-1500, -1500, 1500, 1500}, {0, 0}, true},
        Case{"high above a wide level", {2000, 3000, 500}, {-9000, -6000, 9000, 9000}, {1800, 900}, false},
        Case{"the eye far from Zeffik", {0, 800, -4000}, {-1200, -1200, 9000, 1500}, {4200, 0}, true},
        Case{"above the lines' reach", {0, 9000, 0}, {-1500, -1500, 1500, 1500}, {0, 0}, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace zk::test

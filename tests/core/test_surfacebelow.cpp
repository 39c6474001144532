// The surface below Zeffik that his shadow lies on: the highest block top at
// or below his feet whose footprint holds him, else the ground, by the same
// footprint as the collision step.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/surfacebelow.h"
#include "game_fixture.h"

namespace zk::test {
namespace {

struct GridBlock {
    double gx, gz, gh;  // as a level file gives them
};

struct Below {
    const char* what;
    std::vector<GridBlock> blocks;
    D3DVECTOR feet;
    float surface;
};

class SurfaceBelow : public GameTest, public ::testing::WithParamInterface<Below> {};

TEST_P(SurfaceBelow, Is) {
    for (const GridBlock& b : GetParam().blocks) addBlock(1, b.gx, b.gz, b.gh);
    EXPECT_EQ(surfacebelow(game, GetParam().feet), GetParam().surface);
}

// A block at grid height h has its top at 300 h + 300; its box shows 150 each
// way across, its footprint reaches 280.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceBelow,
    ::testing::Values(
        Below{"no blocks: the ground", {}, {0, 250, 0}, 0}, Below{"standing on a top", {{0, 0, 0}}, {0, 300, 0}, 300},
        Below{"high above a top", {{0, 0, 0}}, {40, 700, -90}, 300},
        Below{"footprint edge counts", {{0, 0, 0}}, {280, 500, -280}, 300},
        Below{"just past the footprint edge", {{0, 0, 0}}, {280.02f, 500, 0}, 0},
        Below{"past the visible box, inside the footprint", {{1, 0, 0}}, {100, 300, 0}, 300},
        Below{"a top above the feet is not below", {{0, 0, 1}}, {0, 299, 0}, 0},
        Below{"the lower of two at one place, feet between", {{0, 0, 0}, {0, 0, 2}}, {0, 400, 0}, 300},
        Below{"the higher of two at one place, feet above both", {{0, 0, 2}, {0, 0, 0}}, {0, 900, 0}, 900},
        Below{"two alike at one place", {{0, 0, 1}, {0, 0, 1}}, {0, 650, 0}, 600},
        Below{"overlapping footprints: the higher", {{0, 0, 0}, {1, 0, 1}}, {150, 700, 0}, 600},
        Below{"sunk below the ground: the ground", {{0, 0, -2}}, {0, 0, 0}, 0},
        Below{"sunk to its top: level with the ground", {{0, 0, -1}}, {0, 0, 0}, 0},
        Below{"half sunk, its top above his feet on the ground", {{0, 0, -0.5}}, {0, 0, 0}, 0},
        Below{"half sunk, stood on", {{0, 0, -0.5}}, {0, 150, 0}, 150}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Wherever he is, a straight drop from his feet ends on the surface below:
// the collision step lands him on it, or the ground stops him there.
TEST_F(GameTest, ADropFromTheFeetLandsOnTheSurfaceBelow) {
    addBlock(1, 0, 0, 0);
    addBlock(1, 1, 0, 1);
    addBlock(1, 0, 1, -0.5);
    for (float x : {-281.0f, -280.0f, -150.0f, 0.0f, 19.0f, 20.0f, 280.0f, 281.0f, 580.0f, 581.0f})
        for (float z : {-281.0f, -280.0f, 0.0f, 20.0f, 280.0f, 281.0f, 580.0f, 581.0f}) {
            const D3DVECTOR feet{x, 1000, z};
            const float surface = surfacebelow(game, feet);
            place(x, -1, z);
            collide(feet, {x, -1, z});
            EXPECT_EQ(position().y, surface) << x << ", " << z;
        }
}

}  // namespace
}  // namespace zk::test

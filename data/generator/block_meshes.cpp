// The block meshes, one box per block type (game/block_types.h). The game
// scales a block by kBlockScale and puts its origin kBlockDrop below its grid
// height (game/blockbox.h), so the box runs from -50 to 50 across and from 20
// to 120 up: a 300-unit cube filling its grid cell exactly.

#include <string>

#include "block_looks.h"
#include "box_mesh.h"
#include "data_files.h"
#include "game/block_types.h"
#include "game/blockbox.h"
#include "x_file.h"

namespace zk::datagen {

namespace {

struct BlockLook {
    glm::vec3 colour;
    glm::vec3 glow;
};

// Textured surfaces are white so the texture shows its own colours; the sky
// has no texture and is sky blue. The camera looks at the faces the sun does
// not reach, so every block glows a little by itself: the radioactive block
// faintly red, the win block warmly gold.
constexpr BlockLook lookof(BlockSurface surface) {
    switch (surface) {
    case BlockSurface::sky: return {{0.45f, 0.75f, 1.00f}, {0.10f, 0.16f, 0.30f}};
    case BlockSurface::radioactive: return {{1.00f, 1.00f, 1.00f}, {0.40f, 0.14f, 0.10f}};
    case BlockSurface::win: return {{1.00f, 1.00f, 1.00f}, {0.45f, 0.40f, 0.20f}};
    case BlockSurface::grass:
    case BlockSurface::stone: break;
    }
    return {{1.00f, 1.00f, 1.00f}, {0.22f, 0.22f, 0.22f}};
}

// The box in the mesh's own units, before the game scales it.
constexpr float kHalfWidth = float(kGridStep) / 2 / kBlockScale;
constexpr float kBottom = float(kBlockDrop) / kBlockScale;
constexpr float kTop = float(kGridStep + kBlockDrop) / kBlockScale;

}  // namespace

void writeBlockMeshes(const std::filesystem::path& folder) {
    for (int type = 0; type <= kLastBlockType; ++type) {
        XMesh box;
        box.name = "ZefBox" + std::to_string(type);
        const BlockLook look = lookof(surfaceof(int16_t(type)));
        box.materials.push_back({.diffuse = glm::vec4(look.colour, 1.0f),
                                 .power = 8.0f,
                                 .specular = glm::vec3(0.15f),
                                 .emissive = look.glow});
        addBox(box, {-kHalfWidth, kBottom, -kHalfWidth}, {kHalfWidth, kTop, kHalfWidth}, 0);
        XFile file;
        file.meshes.push_back(box);
        writeXFile(folder / blockmeshfile(type), file);
    }
}

}  // namespace zk::datagen

// zefbox0.x to zefbox4.x: one box per block type. The game scales a block by
// 3 and puts its origin 60 units below its grid height, so the box runs from
// -50 to 50 across and from 20 to 120 up: a 300-unit cube filling its grid
// cell exactly.

#include <string>

#include "box_mesh.h"
#include "data_files.h"
#include "x_file.h"

namespace zk::datagen {

namespace {

struct BlockLook {
    glm::vec3 colour;
    glm::vec3 glow;
};

// Textured types are white so the texture shows its own colours; type 0 has
// no texture and is sky blue. The camera looks at the faces the sun does not
// reach, so every block glows a little by itself: the radioactive block
// faintly red, the win block warmly gold.
const BlockLook kLooks[5] = {
    {{0.45f, 0.75f, 1.00f}, {0.10f, 0.16f, 0.30f}},
    {{1.00f, 1.00f, 1.00f}, {0.22f, 0.22f, 0.22f}},
    {{1.00f, 1.00f, 1.00f}, {0.40f, 0.14f, 0.10f}},
    {{1.00f, 1.00f, 1.00f}, {0.22f, 0.22f, 0.22f}},
    {{1.00f, 1.00f, 1.00f}, {0.45f, 0.40f, 0.20f}},
};

}  // namespace

void writeBlockMeshes(const std::filesystem::path& folder) {
    for (int type = 0; type < 5; ++type) {
        XMesh box;
        box.name = "ZefBox" + std::to_string(type);
        box.materials.push_back({.diffuse = glm::vec4(kLooks[type].colour, 1.0f),
                                 .power = 8.0f,
                                 .specular = glm::vec3(0.15f),
                                 .emissive = kLooks[type].glow});
        addBox(box, {-50, 20, -50}, {50, 120, 50}, 0);
        XFile file;
        file.meshes.push_back(box);
        writeXFile(folder / ("zefbox" + std::to_string(type) + ".x"), file);
    }
}

}  // namespace zk::datagen

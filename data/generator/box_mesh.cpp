#include "box_mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace zk::datagen {

namespace {

// A face by its outward normal and the direction that is up on it.
struct FaceAxes {
    glm::vec3 normal;
    glm::vec3 up;
};

constexpr FaceAxes kFaces[6] = {
    {{0, 0, -1}, {0, 1, 0}},  // front, toward the start camera
    {{1, 0, 0}, {0, 1, 0}},   // right
    {{0, 0, 1}, {0, 1, 0}},   // back
    {{-1, 0, 0}, {0, 1, 0}},  // left
    {{0, 1, 0}, {0, 0, 1}},   // top, its image's top edge away from the camera
    {{0, -1, 0}, {0, 0, 1}},  // bottom
};

}  // namespace

void addBox(XMesh& mesh, glm::vec3 lo, glm::vec3 hi, uint32_t material, const glm::mat4& place) {
    const glm::vec3 mid = (lo + hi) * 0.5f;
    const glm::vec3 half = (hi - lo) * 0.5f;
    const glm::mat3 turn(place);
    for (const FaceAxes& f : kFaces) {
        // In left-handed axes the viewer's right, looking at the face from
        // outside, is normal x up; with that the corners run clockwise.
        const glm::vec3 right = glm::cross(f.normal, f.up);
        const uint32_t first = uint32_t(mesh.positions.size());
        const glm::vec2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // TL, TR, BR, BL
        for (const glm::vec2& c : corners) {
            const glm::vec3 p = mid + half * (f.normal + right * c.x + f.up * c.y);
            mesh.positions.push_back(glm::vec3(place * glm::vec4(p, 1.0f)));
            mesh.normals.push_back(glm::normalize(turn * f.normal));
            mesh.uvs.push_back({(c.x + 1) * 0.5f, (1 - c.y) * 0.5f});
        }
        mesh.triangles.push_back({first, first + 1, first + 2});
        mesh.triangles.push_back({first, first + 2, first + 3});
        mesh.triangleMaterials.push_back(material);
        mesh.triangleMaterials.push_back(material);
    }
}

}  // namespace zk::datagen

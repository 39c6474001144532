#pragma once
// The parts of a DirectX text .x file the game reads: meshes with normals,
// texture coordinates and materials, a tree of frames, and one animation set.
// Numbers are written exactly as the game uses them: left-handed, y up,
// +z forward, faces wound clockwise seen from the front, v running down.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zk::datagen {

struct XMaterial {
    glm::vec4 diffuse{1.0f};  // face colour, alpha in w
    float power = 0.0f;       // specular exponent
    glm::vec3 specular{0.0f};
    glm::vec3 emissive{0.0f};
};

// A triangle mesh with one normal and one texture coordinate per vertex.
struct XMesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::uvec3> triangles;        // clockwise seen from the front
    std::vector<uint32_t> triangleMaterials;  // one index into materials per triangle
    std::vector<XMaterial> materials;
};

// A frame with its transform to the parent (column-vector: p_parent = transform * p_local).
struct XFrame {
    std::string name;
    glm::mat4 transform{1.0f};
    std::vector<XMesh> meshes;
    std::vector<XFrame> children;
};

// Rotation and position of one frame at one key time.
struct XKey {
    int time = 0;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
};

struct XAnimation {
    std::string frameName;
    std::vector<XKey> keys;  // in increasing time
};

struct XAnimationSet {
    std::string name;
    std::vector<XAnimation> animations;
};

// What one .x file holds: meshes outside any frame, frames, and at most one
// animation set (empty name: none).
struct XFile {
    std::vector<XMesh> meshes;
    std::vector<XFrame> frames;
    XAnimationSet animationSet;
};

// The text of the file, starting with the "xof 0303txt 0032" header.
std::string xFileText(const XFile& file);

// Writes the file; throws std::runtime_error when it cannot.
void writeXFile(const std::filesystem::path& path, const XFile& file);

}  // namespace zk::datagen

#pragma once
// What a .x file holds, read into plain data with the file's own numbers: its
// frames with their transforms and meshes, and the keys of its first
// animation set. The scene's mesh builders and animation sets are made from
// this; nothing outside this folder sees Assimp.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zk {

// One corner of a face. Positions and normals in the mesh's own left-handed
// coordinates, exactly as the file gives them.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// A material of the file: the faces that use it are drawn in its colours.
struct MeshMaterial {
    glm::vec4 diffuse{1.0f};  // face colour, alpha in w
    float power = 0.0f;       // specular exponent
    glm::vec3 specular{0.0f};
    glm::vec3 emissive{0.0f};
};

// Triangles sharing one material; indices into the mesh's vertices, three per
// triangle, in the file's winding (clockwise seen from the front).
struct MeshPart {
    MeshMaterial material;
    std::vector<uint32_t> indices;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<MeshPart> parts;  // one per mesh of the file
};

template <typename Value>
struct XKey {
    float time;
    Value value;
};

struct XFrame {
    std::string name;
    glm::mat4 transform{1.0f};  // the frame's own, relative to its parent
    MeshData meshes;            // in the frame's own coordinates
    std::vector<XFrame> children;
    // Holds the meshes that stand outside every frame of the file: it is no
    // frame of the file's, so it has no name of its own and no animation
    // drives it.
    bool outsideFrames = false;
};

// The keys of one animation, each kind sorted by time. An animation driven
// by matrix keys has only those.
struct XAnimation {
    std::string frameName;
    bool matrixKeys = false;
    // False when matrix keys could not be read back whole.
    bool keysReadable = true;
    std::vector<XKey<glm::quat>> rotations;
    std::vector<XKey<glm::vec3>> scales;
    std::vector<XKey<glm::vec3>> positions;
    std::vector<XKey<glm::mat4>> matrices;
};

struct XModel {
    // The file, as errors name it.
    std::string name;
    std::vector<XFrame> topFrames;
    bool hasAnimationSet = false;
    // False when the first animation set's animations could not be read.
    bool animationsReadable = true;
    std::vector<XAnimation> animations;

    // Raises PlatformFailure "name: what".
    [[noreturn]] void fail(const std::string& what) const;
};

// Reads the .x file at path, a regular file of at most kMaxModelFileBytes
// (platform/runtime/data_file.h says how each failure to open or read it is
// raised); a platform failure when it is not a .x file we read, "Out of
// memory" when it does not fit the memory.
XModel readXFile(const std::string& path);
// The same for the bytes of a .x file; name stands for the file in errors.
XModel readXFileFromMemory(std::string_view bytes, const std::string& name);

// Every mesh of the model, each moved by its frames' transforms into the
// file's own coordinates. Raises when a moved vertex is not a finite number.
MeshData allMeshes(const XModel& model);

// A transform from its parts: scale first, then rotate, then move.
glm::mat4 composeTransform(const glm::quat& rotation, const glm::vec3& scale, const glm::vec3& position);

}  // namespace zk

#pragma once
// The meshes of a .x file's frame as mesh builder data.

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/mesh_builder.h"

struct aiNode;

namespace zk {

class XFileScene;

// Appends the meshes of node to vertices and parts, one part per material,
// moved by transform (the identity keeps them in the frame's own coordinates).
// Raises PlatformFailure naming the file when a mesh cannot be used.
void appendNodeMeshes(const XFileScene& file, const aiNode& node, const glm::mat4& transform,
                      std::vector<MeshVertex>& vertices, std::vector<MeshPart>& parts);

}  // namespace zk

/*
 * Flattens a model's frame tree into one MeshData in the file's own coordinates, and composes
 * single transforms from their parts. allMeshes starts every top frame at the identity, appendTree
 * multiplies transforms on the way down, and appendMoved places one frame's vertices and parts.
 * They all append to the same MeshData, so indices are shifted as they are copied.
 */
#include "platform/xfile/model.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/runtime/errors.h"

namespace zk {

namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void appendMoved(const XModel& model, const XFrame& frame, const glm::mat4& transform, MeshData& into) {
    const MeshData& own = frame.meshes;
    const glm::mat3 linear(transform);
    const float determinant = glm::determinant(linear);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: scale (2, 1,
    // 1) multiplies them by (0.5, 1, 1). A zero determinant has no inverse, so the plain matrix is
    // used then.
    const glm::mat3 normalMatrix = determinant != 0.0f ? glm::transpose(glm::inverse(linear)) : linear;
    const bool moved = transform != glm::mat4(1.0f);
    // A mirroring transform turns the faces inside out; swapping two corners
    // keeps them wound clockwise seen from the front.
    const bool mirrored = determinant < 0.0f;

    const auto first = uint32_t(into.vertices.size());
    for (MeshVertex vertex : own.vertices) {
        // Under the identity the numbers stay exactly as read, normals included. A normal that
        // collapses to zero length keeps its old value, since normalizing it would divide by zero.
        if (moved) {
            vertex.position = glm::vec3(transform * glm::vec4(vertex.position, 1.0f));
            const glm::vec3 normal = normalMatrix * vertex.normal;
            if (glm::dot(normal, normal) > 0.0f) vertex.normal = glm::normalize(normal);
            if (!finite(vertex.position) || !finite(vertex.normal))
                model.fail("mesh of frame \"" + frame.name + "\" has a vertex that is not a finite number");
        }
        into.vertices.push_back(vertex);
    }
    for (const MeshPart& part : own.parts) {
        MeshPart placed{part.material, {}};
        placed.indices.reserve(part.indices.size());
        for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3)
            for (std::size_t c = 0; c < 3; ++c) {
                // Mirrored, corners 0, 1, 2 are taken as 0, 2, 1.
                const std::size_t corner = mirrored && c > 0 ? 3 - c : c;
                placed.indices.push_back(first + part.indices[i + corner]);
            }
        into.parts.push_back(std::move(placed));
    }
}

void appendTree(const XModel& model, const XFrame& frame, const glm::mat4& parentTransform, MeshData& into) {
    // With column vectors the frame's own transform applies first, then its parent's.
    const glm::mat4 transform = parentTransform * frame.transform;
    appendMoved(model, frame, transform, into);
    for (const XFrame& child : frame.children) appendTree(model, child, transform, into);
}

}  // namespace

// The checker's own words stay as written: they speak of the .x format, for
// whoever makes the model.
void XModel::fail(const std::string& what) const {
    raise(ErrorKind::PlatformFailure, errortext("errors", "%1: %2"), name, what);
}

MeshData allMeshes(const XModel& model) {
    MeshData meshes;
    for (const XFrame& frame : model.topFrames) appendTree(model, frame, glm::mat4(1.0f), meshes);
    return meshes;
}

glm::mat4 composeTransform(const glm::quat& rotation, const glm::vec3& scale, const glm::vec3& position) {
    // Scaling the columns gives rotation * scale, so a point is scaled before it is turned.
    glm::mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

}  // namespace zk

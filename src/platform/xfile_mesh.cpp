/*
 * Appends the meshes of one Assimp node to the caller's vertex and part lists, moved by the given
 * transform. Each mesh becomes one part with its own material, and its indices point into the
 * shared vertex list, so calls for several nodes can build up one combined mesh. Only the node's
 * own meshes are read: its children and its own matrix are left to the caller, who has to pass the
 * full transform.
 */
#include "platform/xfile_mesh.h"

#include <cmath>

#include <assimp/material.h>
#include <assimp/scene.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/xfile_scene.h"

namespace zk {

namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

MeshMaterial readMaterial(const aiMaterial& source) {
    MeshMaterial material;
    // Assimp makes up a nameless grey material when the file has none at all;
    // such meshes keep the plain white material.
    aiString name;
    if (source.Get(AI_MATKEY_NAME, name) != AI_SUCCESS) return material;
    aiColor4D diffuse;
    // Each property is copied only when its lookup succeeds; otherwise the material's default
    // stays.
    if (source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS)
        material.diffuse = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
    float power = 0.0f;
    if (source.Get(AI_MATKEY_SHININESS, power) == AI_SUCCESS) material.power = power;
    aiColor3D colour;
    if (source.Get(AI_MATKEY_COLOR_SPECULAR, colour) == AI_SUCCESS) material.specular = {colour.r, colour.g, colour.b};
    if (source.Get(AI_MATKEY_COLOR_EMISSIVE, colour) == AI_SUCCESS) material.emissive = {colour.r, colour.g, colour.b};
    return material;
}

}  // namespace

void appendNodeMeshes(const XFileScene& file, const aiNode& node, const glm::mat4& transform,
                      std::vector<MeshVertex>& vertices, std::vector<MeshPart>& parts) {
    const aiScene& scene = file.scene();
    const glm::mat3 linear(transform);
    const float determinant = glm::determinant(linear);
    // Keeps normals perpendicular when the scale is uneven. Scaling y by 4 turns the surface
    // direction (0, 1, -1) into (0, 4, -1) and the normal (0, 1, 1) into (0, 0.25, 1), whose dot
    // product is still 0. A flattening transform has no inverse, hence the fallback.
    const glm::mat3 normalMatrix = determinant != 0.0f ? glm::transpose(glm::inverse(linear)) : linear;
    // An exact comparison: under the identity the numbers pass through untouched, and normals keep
    // their length.
    const bool moved = transform != glm::mat4(1.0f);
    // A mirroring transform turns the faces inside out; swapping two corners
    // keeps them wound clockwise seen from the front.
    const bool mirrored = determinant < 0.0f;

    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        if (node.mMeshes[i] >= scene.mNumMeshes) file.fail("a frame refers to a mesh that is not there");
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
        const std::string meshName = "mesh of frame \"" + std::string(node.mName.C_Str()) + "\"";
        if (mesh.mMaterialIndex >= scene.mNumMaterials) file.fail(meshName + " uses a material that is not there");

        MeshPart part;
        part.material = readMaterial(*scene.mMaterials[mesh.mMaterialIndex]);
        // Taken before this mesh's vertices are added, since its face indices start at 0.
        const auto first = uint32_t(vertices.size());
        for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
            MeshVertex vertex;
            const aiVector3D& p = mesh.mVertices[v];
            vertex.position = glm::vec3(p.x, p.y, p.z);
            if (mesh.mNormals) {
                const aiVector3D& n = mesh.mNormals[v];
                vertex.normal = glm::vec3(n.x, n.y, n.z);
            }
            if (mesh.mTextureCoords[0]) vertex.uv = glm::vec2(mesh.mTextureCoords[0][v].x, mesh.mTextureCoords[0][v].y);
            if (moved) {
                // The 1 in w lets the translation act on positions; normals go through a 3x3
                // matrix and are only turned and scaled.
                vertex.position = glm::vec3(transform * glm::vec4(vertex.position, 1.0f));
                const glm::vec3 normal = normalMatrix * vertex.normal;
                if (glm::dot(normal, normal) > 0.0f) vertex.normal = glm::normalize(normal);
            }
            // Tested after the move, so a finite position that overflows in the multiplication is
            // caught too.
            if (!finite(vertex.position) || !finite(vertex.normal) || !std::isfinite(vertex.uv.x) ||
                !std::isfinite(vertex.uv.y))
                file.fail(meshName + " has a vertex that is not a finite number");
            vertices.push_back(vertex);
        }
        part.indices.reserve(std::size_t(mesh.mNumFaces) * 3);
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            // Comes before the corners are read, because the loop below takes exactly three.
            if (face.mNumIndices != 3) file.fail(meshName + " has a face that is not a triangle");
            for (unsigned c = 0; c < 3; ++c) {
                // Mirrored corners are read in the order 0, 2, 1: with first at 10, a face 4, 5, 6
                // is stored as 14, 16, 15.
                const unsigned corner = mirrored && c > 0 ? 3 - c : c;
                // Compared with this mesh's own count before the shift; afterwards a bad index
                // could land on another mesh's vertex.
                if (face.mIndices[corner] >= mesh.mNumVertices) file.fail(meshName + " has a face past its vertices");
                part.indices.push_back(first + face.mIndices[corner]);
            }
        }
        parts.push_back(std::move(part));
    }
}

}  // namespace zk

// Reading a .x file with Assimp into an XModel, with the file's own numbers.
//
// Assimp turns what it reads into right-handed coordinates: its .x reader
// negates z of every position, normal and position key, mirrors every frame
// matrix (M -> S*M*S with S = diag(1, 1, -1)), negates x and y of every rotation
// key, reverses every face's corners and flips texture v to 1 - v. Those are
// Assimp's "make left-handed", "flip winding" and "flip UVs" steps run inside
// the reader; each undoes itself, so we ask for the same three steps once more
// and get the file's numbers back. On top of that the reader conjugates rotation
// keys (not matrix keys), and hands matrix keys back split into a position, a
// rotation and a scale key; both are undone below.

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <new>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "platform/runtime/data_file.h"
#include "platform/runtime/errors.h"
#include "platform/xfile/check.h"
#include "platform/xfile/model.h"

namespace zk {

namespace {

// The three steps that undo the reader's own conversion (see above), and the
// split of quads and larger faces into triangles.
constexpr unsigned kReadSteps =
    aiProcess_MakeLeftHanded | aiProcess_FlipWindingOrder | aiProcess_FlipUVs | aiProcess_Triangulate;
// Normals for meshes that come without them, made in a pass of their own: with
// the steps above in the same pass, Assimp's versions differ on which way the
// normals it makes point.
constexpr unsigned kNormalSteps = aiProcess_GenSmoothNormals;

// Assimp's messages can quote the rest of the file.
std::string shortened(std::string message) {
    constexpr std::size_t kLongestMessage = 200;
    if (message.size() > kLongestMessage) message = message.substr(0, kLongestMessage) + "...";
    return message;
}

// An Assimp matrix (row-major storage, column vectors) as glm holds the same matrix.
glm::mat4 toGlm(const aiMatrix4x4& m) {
    glm::mat4 g;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) g[column][row] = m[row][column];
    return g;
}

glm::vec3 toVec3(const aiVector3D& v) { return {v.x, v.y, v.z}; }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

MeshMaterial readMaterial(const aiMaterial& source) {
    MeshMaterial material;
    // Assimp makes up a nameless grey material when the file has none at all;
    // such meshes keep the plain white material.
    aiString name;
    if (source.Get(AI_MATKEY_NAME, name) != AI_SUCCESS) return material;
    aiColor4D diffuse;
    if (source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS)
        material.diffuse = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
    float power = 0.0f;
    if (source.Get(AI_MATKEY_SHININESS, power) == AI_SUCCESS) material.power = power;
    aiColor3D colour;
    if (source.Get(AI_MATKEY_COLOR_SPECULAR, colour) == AI_SUCCESS) material.specular = {colour.r, colour.g, colour.b};
    if (source.Get(AI_MATKEY_COLOR_EMISSIVE, colour) == AI_SUCCESS) material.emissive = {colour.r, colour.g, colour.b};
    return material;
}

// The meshes of node, in the node's own coordinates, one part per mesh.
MeshData readMeshes(const XModel& model, const aiScene& scene, const aiNode& node) {
    MeshData data;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        if (node.mMeshes[i] >= scene.mNumMeshes) model.fail("a frame refers to a mesh that is not there");
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
        const std::string meshName = "mesh of frame \"" + std::string(node.mName.C_Str()) + "\"";
        if (mesh.mMaterialIndex >= scene.mNumMaterials) model.fail(meshName + " uses a material that is not there");

        MeshPart part;
        part.material = readMaterial(*scene.mMaterials[mesh.mMaterialIndex]);
        const auto first = uint32_t(data.vertices.size());
        for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
            MeshVertex vertex;
            vertex.position = toVec3(mesh.mVertices[v]);
            if (mesh.mNormals) vertex.normal = toVec3(mesh.mNormals[v]);
            if (mesh.mTextureCoords[0]) vertex.uv = glm::vec2(mesh.mTextureCoords[0][v].x, mesh.mTextureCoords[0][v].y);
            if (!finite(vertex.position) || !finite(vertex.normal) || !std::isfinite(vertex.uv.x) ||
                !std::isfinite(vertex.uv.y))
                model.fail(meshName + " has a vertex that is not a finite number");
            data.vertices.push_back(vertex);
        }
        part.indices.reserve(std::size_t(mesh.mNumFaces) * 3);
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            if (face.mNumIndices != 3) model.fail(meshName + " has a face that is not a triangle");
            for (unsigned c = 0; c < 3; ++c) {
                if (face.mIndices[c] >= mesh.mNumVertices) model.fail(meshName + " has a face past its vertices");
                part.indices.push_back(first + face.mIndices[c]);
            }
        }
        data.parts.push_back(std::move(part));
    }
    return data;
}

XFrame readFrame(const XModel& model, const aiScene& scene, const aiNode& node) {
    XFrame frame;
    frame.name = node.mName.C_Str();
    frame.transform = toGlm(node.mTransformation);
    frame.meshes = readMeshes(model, scene, node);
    for (unsigned i = 0; i < node.mNumChildren; ++i)
        frame.children.push_back(readFrame(model, scene, *node.mChildren[i]));
    return frame;
}

// Assimp's own root above several top-level frames, or holding meshes that
// stand outside any frame; the file has no such frame.
bool isStandInRoot(const aiNode& node) {
    const std::string_view name = node.mName.C_Str();
    return name == "$dummy_root" || name == "$dummy_node";
}

std::vector<XFrame> readTopFrames(const XModel& model, const aiScene& scene) {
    const aiNode& root = *scene.mRootNode;
    if (!isStandInRoot(root)) return {readFrame(model, scene, root)};
    std::vector<XFrame> frames;
    if (root.mNumMeshes > 0) {
        XFrame outside;
        outside.name = root.mName.C_Str();
        outside.meshes = readMeshes(model, scene, root);
        outside.outsideFrames = true;
        frames.push_back(std::move(outside));
    }
    for (unsigned i = 0; i < root.mNumChildren; ++i) frames.push_back(readFrame(model, scene, *root.mChildren[i]));
    return frames;
}

template <typename Value>
void sortByTime(std::vector<XKey<Value>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

XAnimation readAnimation(const aiNodeAnim& channel, bool matrixKeys) {
    XAnimation animation;
    animation.frameName = channel.mNodeName.C_Str();
    animation.matrixKeys = matrixKeys;
    if (matrixKeys) {
        // Each matrix key together again from its three parts, split at the
        // same time.
        const unsigned keys = channel.mNumPositionKeys;
        if (channel.mNumRotationKeys != keys || channel.mNumScalingKeys != keys) {
            animation.keysReadable = false;
            return animation;
        }
        for (unsigned k = 0; k < keys; ++k) {
            const aiQuaternion& r = channel.mRotationKeys[k].mValue;
            animation.matrices.push_back(
                {float(channel.mPositionKeys[k].mTime),
                 composeTransform(glm::quat(r.w, r.x, r.y, r.z), toVec3(channel.mScalingKeys[k].mValue),
                                  toVec3(channel.mPositionKeys[k].mValue))});
        }
        sortByTime(animation.matrices);
        return animation;
    }
    // The reader conjugates rotation keys (w negated after its own round trip
    // through a matrix); negating w again gives the file's quaternion.
    for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
        const aiQuaternion& r = channel.mRotationKeys[k].mValue;
        animation.rotations.push_back({float(channel.mRotationKeys[k].mTime), glm::quat(-r.w, r.x, r.y, r.z)});
    }
    for (unsigned k = 0; k < channel.mNumScalingKeys; ++k)
        animation.scales.push_back({float(channel.mScalingKeys[k].mTime), toVec3(channel.mScalingKeys[k].mValue)});
    for (unsigned k = 0; k < channel.mNumPositionKeys; ++k)
        animation.positions.push_back({float(channel.mPositionKeys[k].mTime), toVec3(channel.mPositionKeys[k].mValue)});
    sortByTime(animation.rotations);
    sortByTime(animation.scales);
    sortByTime(animation.positions);
    return animation;
}

// Assimp leaves out animation sets without animations, so its first set is
// the file's first only when that one has animations.
void readAnimations(XModel& model, const aiScene& scene, const std::vector<bool>& matrixKeyed) {
    if (matrixKeyed.empty()) return;
    if (scene.mNumAnimations == 0 || scene.mAnimations[0]->mNumChannels != matrixKeyed.size()) {
        model.animationsReadable = false;
        return;
    }
    const aiAnimation& set = *scene.mAnimations[0];
    for (unsigned c = 0; c < set.mNumChannels; ++c)
        model.animations.push_back(readAnimation(*set.mChannels[c], matrixKeyed[c]));
}

XModel readXText(std::string_view bytes, const std::string& name) {
    XModel model;
    model.name = name;
    const XFileLayout layout = checkXFileText(bytes, name);
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
    try {
        scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), kReadSteps, "x");
        if (scene) scene = importer.ApplyPostProcessing(kNormalSteps);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        model.fail("not a valid .x file: " + shortened(e.what()));
    }
    // Assimp's reader catches what it throws, running out of memory too, and
    // hands back only its message.
    if (!scene && std::string_view(importer.GetErrorString()).find("bad_alloc") != std::string_view::npos)
        throw std::bad_alloc();
    if (!scene || !scene->mRootNode) model.fail("not a valid .x file: " + shortened(importer.GetErrorString()));

    model.topFrames = readTopFrames(model, *scene);
    model.hasAnimationSet = layout.hasAnimationSet;
    readAnimations(model, *scene, layout.matrixKeyed);
    return model;
}

}  // namespace

XModel readXFile(const std::string& path) {
    const std::string bytes = readDataFile(path, kMaxModelFileBytes);
    return readXFileFromMemory(bytes, path);
}

XModel readXFileFromMemory(std::string_view bytes, const std::string& name) {
    return loadingFile(name, [&] { return readXText(bytes, name); });
}

}  // namespace zk

#include "platform/animation_set.h"

#include <algorithm>
#include <unordered_map>

#include <assimp/scene.h>
#include <glm/ext/quaternion_common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/frame.h"
#include "platform/mesh_builder.h"
#include "platform/xfile_mesh.h"
#include "platform/xfile_scene.h"

namespace zk {

namespace {

// The frames made from the file, by name; the first of two with one name wins.
using FramesByName = std::unordered_map<std::string, std::shared_ptr<IDirect3DRMFrame>>;

// Assimp's own root above several top-level frames, or holding meshes that
// stand outside any frame; the file has no such frame.
bool isStandInRoot(const aiNode& node) {
    const std::string_view name = node.mName.C_Str();
    return name == "$dummy_root" || name == "$dummy_node";
}

void addMeshes(const XFileScene& file, const aiNode& node, IDirect3DRMFrame& frame) {
    if (node.mNumMeshes == 0) return;
    std::vector<MeshVertex> vertices;
    std::vector<MeshPart> parts;
    appendNodeMeshes(file, node, glm::mat4(1.0f), vertices, parts);
    auto builder = std::make_shared<IDirect3DRMMeshBuilder>();
    builder->setMesh(std::move(vertices), std::move(parts));
    frame.AddVisual(builder);
}

// The frame of node and the frames below it, detached from any parent.
std::shared_ptr<IDirect3DRMFrame> buildFrame(const XFileScene& file, const aiNode& node, FramesByName& names) {
    auto frame = IDirect3DRMFrame::create(nullptr);
    frame->setName(node.mName.C_Str());
    frame->setTransform(toGlm(node.mTransformation));
    addMeshes(file, node, *frame);
    names.emplace(frame->name(), frame);
    for (unsigned i = 0; i < node.mNumChildren; ++i) frame->AddChild(buildFrame(file, *node.mChildren[i], names));
    return frame;
}

std::vector<std::shared_ptr<IDirect3DRMFrame>> buildTopFrames(const XFileScene& file, FramesByName& names) {
    const aiNode& root = *file.scene().mRootNode;
    if (!isStandInRoot(root)) return {buildFrame(file, root, names)};
    std::vector<std::shared_ptr<IDirect3DRMFrame>> frames;
    if (root.mNumMeshes > 0) {
        frames.push_back(IDirect3DRMFrame::create(nullptr));
        addMeshes(file, root, *frames.back());
    }
    for (unsigned i = 0; i < root.mNumChildren; ++i) frames.push_back(buildFrame(file, *root.mChildren[i], names));
    return frames;
}

template <typename Value>
void sortByTime(std::vector<Value>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

glm::vec3 toVec3(const aiVector3D& v) { return {v.x, v.y, v.z}; }

// The keys around time, and how far time has gone from the first to the second.
template <typename Key>
const Key& keysAround(const std::vector<Key>& keys, float time, const Key*& next, float& weight) {
    weight = 0.0f;
    next = &keys.front();
    if (!(time > keys.front().time)) return keys.front();
    next = &keys.back();
    if (!(time < keys.back().time)) return keys.back();
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    next = &*after;
    const Key& before = *(after - 1);
    weight = (time - before.time) / (after->time - before.time);
    return before;
}

}  // namespace

void IDirect3DRMAnimationSet::Load(const std::string& path, IDirect3DRMFrame* parent) {
    load(XFileScene::read(path), parent);
}

void IDirect3DRMAnimationSet::LoadFromMemory(std::string_view bytes, const std::string& name,
                                             IDirect3DRMFrame* parent) {
    load(XFileScene::fromMemory(bytes, name), parent);
}

void IDirect3DRMAnimationSet::load(const XFileScene& file, IDirect3DRMFrame* parent) {
    if (!parent) file.fail("an animation set is loaded under a parent frame");
    if (!file.layout().hasAnimationSet) file.fail("holds no animation set");

    FramesByName names;
    const std::vector<std::shared_ptr<IDirect3DRMFrame>> topFrames = buildTopFrames(file, names);

    // Assimp leaves out animation sets without animations, so its first set is
    // the file's first only when that one has animations.
    const std::vector<bool>& matrixKeyed = file.layout().matrixKeyed;
    const aiScene& scene = file.scene();
    std::vector<Animation> animations;
    if (!matrixKeyed.empty()) {
        if (scene.mNumAnimations == 0 || scene.mAnimations[0]->mNumChannels != matrixKeyed.size())
            file.fail("the animation set cannot be read");
        const aiAnimation& set = *scene.mAnimations[0];
        for (unsigned c = 0; c < set.mNumChannels; ++c) {
            const aiNodeAnim& channel = *set.mChannels[c];
            const std::string frameName = channel.mNodeName.C_Str();
            const auto found = names.find(frameName);
            if (found == names.end())
                file.fail("animation " + std::to_string(c + 1) + " drives frame \"" + frameName +
                          "\", which the file does not hold");
            Animation animation;
            animation.frame = found->second;

            // The frame's own transform, split into scale, rotation and position.
            const glm::mat4& own = animation.frame->transform();
            animation.position = glm::vec3(own[3]);
            animation.scale = {glm::length(glm::vec3(own[0])), glm::length(glm::vec3(own[1])),
                               glm::length(glm::vec3(own[2]))};
            if (glm::determinant(glm::mat3(own)) < 0.0f) animation.scale.x = -animation.scale.x;
            if (animation.scale.x != 0.0f && animation.scale.y != 0.0f && animation.scale.z != 0.0f)
                animation.rotation = glm::quat_cast(glm::mat3(glm::vec3(own[0]) / animation.scale.x,
                                                              glm::vec3(own[1]) / animation.scale.y,
                                                              glm::vec3(own[2]) / animation.scale.z));

            if (matrixKeyed[c]) {
                // Assimp splits each matrix key into a position, a rotation and a
                // scale key at the same time; put the matrix together again.
                const unsigned keys = channel.mNumPositionKeys;
                if (channel.mNumRotationKeys != keys || channel.mNumScalingKeys != keys)
                    file.fail("the matrix keys of animation " + std::to_string(c + 1) + " cannot be read");
                for (unsigned k = 0; k < keys; ++k) {
                    const aiQuaternion& r = channel.mRotationKeys[k].mValue;
                    const glm::vec3 s = toVec3(channel.mScalingKeys[k].mValue);
                    glm::mat4 m = glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
                    m[0] *= s.x;
                    m[1] *= s.y;
                    m[2] *= s.z;
                    m[3] = glm::vec4(toVec3(channel.mPositionKeys[k].mValue), 1.0f);
                    animation.matrices.push_back({float(channel.mPositionKeys[k].mTime), m});
                }
            } else {
                // The reader conjugates rotation keys (w negated after its own
                // round trip through a matrix); negating w again gives the file's.
                for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
                    const aiQuaternion& r = channel.mRotationKeys[k].mValue;
                    animation.rotations.push_back(
                        {float(channel.mRotationKeys[k].mTime), glm::quat(-r.w, r.x, r.y, r.z)});
                }
                for (unsigned k = 0; k < channel.mNumScalingKeys; ++k)
                    animation.scales.push_back(
                        {float(channel.mScalingKeys[k].mTime), toVec3(channel.mScalingKeys[k].mValue)});
                for (unsigned k = 0; k < channel.mNumPositionKeys; ++k)
                    animation.positions.push_back(
                        {float(channel.mPositionKeys[k].mTime), toVec3(channel.mPositionKeys[k].mValue)});
            }
            sortByTime(animation.rotations);
            sortByTime(animation.scales);
            sortByTime(animation.positions);
            sortByTime(animation.matrices);
            const bool keyed = !animation.rotations.empty() || !animation.scales.empty() ||
                               !animation.positions.empty() || !animation.matrices.empty();
            if (keyed) animations.push_back(std::move(animation));
        }
    }

    for (const auto& frame : topFrames) parent->AddChild(frame);
    animations_ = std::move(animations);
}

glm::mat4 IDirect3DRMAnimationSet::pose(const Animation& animation, float time) {
    const auto* nextMatrix = animation.matrices.data();
    float weight = 0.0f;
    if (!animation.matrices.empty()) {
        const auto& before = keysAround(animation.matrices, time, nextMatrix, weight);
        return before.value * (1.0f - weight) + nextMatrix->value * weight;
    }
    glm::quat rotation = animation.rotation;
    if (!animation.rotations.empty()) {
        const Key<glm::quat>* next = nullptr;
        const auto& before = keysAround(animation.rotations, time, next, weight);
        rotation = glm::slerp(before.value, next->value, weight);
    }
    glm::vec3 scale = animation.scale;
    if (!animation.scales.empty()) {
        const Key<glm::vec3>* next = nullptr;
        const auto& before = keysAround(animation.scales, time, next, weight);
        scale = glm::mix(before.value, next->value, weight);
    }
    glm::vec3 position = animation.position;
    if (!animation.positions.empty()) {
        const Key<glm::vec3>* next = nullptr;
        const auto& before = keysAround(animation.positions, time, next, weight);
        position = glm::mix(before.value, next->value, weight);
    }
    // Scale first, then rotate, then move.
    glm::mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

void IDirect3DRMAnimationSet::SetTime(float time) {
    time_ = time;
    for (const Animation& animation : animations_) animation.frame->setTransform(pose(animation, time));
}

}  // namespace zk

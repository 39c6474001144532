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

// Scale first, then rotate, then move.
glm::mat4 compose(const glm::quat& rotation, const glm::vec3& scale, const glm::vec3& position) {
    glm::mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

glm::quat blend(const glm::quat& a, const glm::quat& b, float weight) { return glm::slerp(a, b, weight); }
glm::vec3 blend(const glm::vec3& a, const glm::vec3& b, float weight) { return glm::mix(a, b, weight); }
glm::mat4 blend(const glm::mat4& a, const glm::mat4& b, float weight) { return a * (1.0f - weight) + b * weight; }

// The value of keys at time: between the two keys around it, or the first or
// last key outside them (also for a time that is not a number).
template <typename Key>
auto sample(const std::vector<Key>& keys, float time) {
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    const Key& before = *(after - 1);
    return blend(before.value, after->value, (time - before.time) / (after->time - before.time));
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
            // Assimp splits each matrix key into a position, a rotation and a
            // scale key at the same time.
            const unsigned keys = channel.mNumPositionKeys;
            if (matrixKeyed[c] && (channel.mNumRotationKeys != keys || channel.mNumScalingKeys != keys))
                file.fail("the matrix keys of animation " + std::to_string(c + 1) + " cannot be read");
            animations.push_back(readAnimation(channel, matrixKeyed[c], found->second));
        }
    }

    for (const auto& frame : topFrames) parent->AddChild(frame);
    animations_ = std::move(animations);
    posed_ = false;
}

IDirect3DRMAnimationSet::Animation IDirect3DRMAnimationSet::readAnimation(
    const aiNodeAnim& channel, bool matrixKeys, std::shared_ptr<IDirect3DRMFrame> frame) {
    Animation animation;
    // The frame's own transform, split into scale, rotation and position, for
    // the kinds without keys.
    const glm::mat4& own = frame->transform();
    animation.position = glm::vec3(own[3]);
    animation.scale = {glm::length(glm::vec3(own[0])), glm::length(glm::vec3(own[1])), glm::length(glm::vec3(own[2]))};
    if (glm::determinant(glm::mat3(own)) < 0.0f) animation.scale.x = -animation.scale.x;
    if (animation.scale.x != 0.0f && animation.scale.y != 0.0f && animation.scale.z != 0.0f)
        animation.rotation =
            glm::quat_cast(glm::mat3(glm::vec3(own[0]) / animation.scale.x, glm::vec3(own[1]) / animation.scale.y,
                                     glm::vec3(own[2]) / animation.scale.z));
    animation.frame = std::move(frame);

    if (matrixKeys) {
        // Each matrix key together again from its three parts.
        for (unsigned k = 0; k < channel.mNumPositionKeys; ++k) {
            const aiQuaternion& r = channel.mRotationKeys[k].mValue;
            animation.matrices.push_back({float(channel.mPositionKeys[k].mTime),
                                          compose(glm::quat(r.w, r.x, r.y, r.z), toVec3(channel.mScalingKeys[k].mValue),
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
        animation.positions.push_back(
            {float(channel.mPositionKeys[k].mTime), toVec3(channel.mPositionKeys[k].mValue)});
    sortByTime(animation.rotations);
    sortByTime(animation.scales);
    sortByTime(animation.positions);
    return animation;
}

glm::mat4 IDirect3DRMAnimationSet::pose(const Animation& animation, float time) {
    if (!animation.matrices.empty()) return sample(animation.matrices, time);
    const glm::quat rotation = animation.rotations.empty() ? animation.rotation : sample(animation.rotations, time);
    const glm::vec3 scale = animation.scales.empty() ? animation.scale : sample(animation.scales, time);
    const glm::vec3 position = animation.positions.empty() ? animation.position : sample(animation.positions, time);
    return compose(rotation, scale, position);
}

void IDirect3DRMAnimationSet::SetTime(float time) {
    // The game hands over the same frame number for several frames in a row.
    if (posed_ && time == time_) return;
    time_ = time;
    posed_ = true;
    for (const Animation& animation : animations_)
        if (animation.keyed()) animation.frame->setTransform(pose(animation, time));
}

}  // namespace zk

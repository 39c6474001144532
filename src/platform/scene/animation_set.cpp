/*
 * Turns a parsed model into a tree of frames with meshes, and into keyed animations that pose
 * those frames. Both public loaders end in load, which builds the frames detached, ties each
 * animation to its frame by name and hangs the tree under the parent last. SetTime then samples
 * the keys and overwrites the transform of each keyed frame, which the animation shares with the
 * tree.
 */
#include "platform/scene/animation_set.h"

#include <algorithm>
#include <unordered_map>

#include <glm/ext/quaternion_common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"

namespace zk {

namespace {

// The frames made from the file, by name; the first of two with one name wins.
using FramesByName = std::unordered_map<std::string, std::shared_ptr<IDirect3DRMFrame>>;

void addMeshes(const MeshData& meshes, IDirect3DRMFrame& frame) {
    if (meshes.parts.empty()) return;
    auto builder = std::make_shared<IDirect3DRMMeshBuilder>();
    builder->setMesh(meshes.vertices, meshes.parts);
    frame.AddVisual(builder);
}

// The frame of source and the frames below it, detached from any parent.
std::shared_ptr<IDirect3DRMFrame> buildFrame(const XFrame& source, FramesByName& names) {
    auto frame = IDirect3DRMFrame::create(nullptr);
    // Such a source yields only its meshes: the frame keeps the identity transform and stays out
    // of names, so no animation can drive it.
    if (source.outsideFrames) {
        addMeshes(source.meshes, *frame);
        return frame;
    }
    frame->setName(source.name);
    frame->setTransform(source.transform);
    addMeshes(source.meshes, *frame);
    // emplace leaves an existing entry alone. A frame is entered before its children, so it wins
    // over a descendant of the same name.
    names.emplace(frame->name(), frame);
    for (const XFrame& child : source.children) frame->AddChild(buildFrame(child, names));
    return frame;
}

glm::quat blend(const glm::quat& a, const glm::quat& b, float weight) { return glm::slerp(a, b, weight); }
glm::vec3 blend(const glm::vec3& a, const glm::vec3& b, float weight) { return glm::mix(a, b, weight); }
// Mixed element by element, with no split into rotation and scale.
glm::mat4 blend(const glm::mat4& a, const glm::mat4& b, float weight) { return a * (1.0f - weight) + b * weight; }

// The value of keys at time: between the two keys around it, or the first or
// last key outside them (also for a time that is not a number).
template <typename Key>
auto sample(const std::vector<Key>& keys, float time) {
    // Both tests are negated because every ordered comparison with NaN is false: such a time takes
    // the first key here. keys must not be empty.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // Here time lies strictly between the first and last key times, so after is neither begin nor
    // end. It is the first key later than time, which keeps the divisor below above zero even
    // where two keys share a time. Keys at 0 and 10 with time 4 give the weight 0.4.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    const Key& before = *(after - 1);
    return blend(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace

void IDirect3DRMAnimationSet::Load(const std::string& path, IDirect3DRMFrame* parent) { load(readXFile(path), parent); }

void IDirect3DRMAnimationSet::LoadFromMemory(std::string_view bytes, const std::string& name,
                                             IDirect3DRMFrame* parent) {
    load(readXFileFromMemory(bytes, name), parent);
}

void IDirect3DRMAnimationSet::load(const XModel& model, IDirect3DRMFrame* parent) {
    if (!parent) model.fail("an animation set is loaded under a parent frame");
    if (!model.hasAnimationSet) model.fail("holds no animation set");

    FramesByName names;
    std::vector<std::shared_ptr<IDirect3DRMFrame>> topFrames;
    for (const XFrame& frame : model.topFrames) topFrames.push_back(buildFrame(frame, names));

    if (!model.animationsReadable) model.fail("the animation set cannot be read");
    std::vector<Animation> animations;
    for (std::size_t c = 0; c < model.animations.size(); ++c) {
        const XAnimation& animation = model.animations[c];
        const auto found = names.find(animation.frameName);
        if (found == names.end())
            model.fail("animation " + std::to_string(c + 1) + " drives frame \"" + animation.frameName +
                       "\", which the file does not hold");
        if (!animation.keysReadable)
            model.fail("the matrix keys of animation " + std::to_string(c + 1) + " cannot be read");
        animations.push_back(animationOf(animation, found->second));
    }

    // Parent and the set change only from here on, after the last check, so a failure above leaves
    // both as they were.
    for (const auto& frame : topFrames) parent->AddChild(frame);
    animations_ = std::move(animations);
    // Makes the next SetTime pose the new frames even when it brings the time already held in
    // time_.
    posed_ = false;
}

IDirect3DRMAnimationSet::Animation IDirect3DRMAnimationSet::animationOf(const XAnimation& keys,
                                                                        std::shared_ptr<IDirect3DRMFrame> frame) {
    Animation animation;
    // The frame's own transform, split into scale, rotation and position, for
    // the kinds without keys.
    const glm::mat4& own = frame->transform();
    animation.position = glm::vec3(own[3]);
    animation.scale = {glm::length(glm::vec3(own[0])), glm::length(glm::vec3(own[1])), glm::length(glm::vec3(own[2]))};
    // Lengths are never negative, so a mirroring transform shows only in its determinant. Giving
    // the sign to x leaves a proper rotation for quat_cast: a diagonal of (-1, 1, 1) has lengths
    // (1, 1, 1) and determinant -1, so the scale becomes (-1, 1, 1) and the division below yields
    // the identity.
    if (glm::determinant(glm::mat3(own)) < 0.0f) animation.scale.x = -animation.scale.x;
    // An axis of zero length has no direction to divide out; the rotation then stays the identity
    // it starts with.
    if (animation.scale.x != 0.0f && animation.scale.y != 0.0f && animation.scale.z != 0.0f)
        animation.rotation =
            glm::quat_cast(glm::mat3(glm::vec3(own[0]) / animation.scale.x, glm::vec3(own[1]) / animation.scale.y,
                                     glm::vec3(own[2]) / animation.scale.z));
    animation.frame = std::move(frame);
    animation.rotations = keys.rotations;
    animation.scales = keys.scales;
    animation.positions = keys.positions;
    animation.matrices = keys.matrices;
    return animation;
}

glm::mat4 IDirect3DRMAnimationSet::pose(const Animation& animation, float time) {
    if (!animation.matrices.empty()) return sample(animation.matrices, time);
    const glm::quat rotation = animation.rotations.empty() ? animation.rotation : sample(animation.rotations, time);
    const glm::vec3 scale = animation.scales.empty() ? animation.scale : sample(animation.scales, time);
    const glm::vec3 position = animation.positions.empty() ? animation.position : sample(animation.positions, time);
    return composeTransform(rotation, scale, position);
}

void IDirect3DRMAnimationSet::SetTime(float time) {
    // The game hands over the same frame number for several frames in a row.
    if (posed_ && time == time_) return;
    time_ = time;
    posed_ = true;
    // An animation without keys leaves its frame's transform alone, whoever set it.
    for (const Animation& animation : animations_)
        if (animation.keyed()) animation.frame->setTransform(pose(animation, time));
}

}  // namespace zk

/*
 * Keeps a tree of frames, each with a matrix to its parent, and converts positions and
 * orientations between frames of one tree by way of the root. World matrices are worked out along
 * the parent links at each call, so no cached copy has to follow a change. Parents hold their
 * children by counted reference, while the link back is a bare pointer that AddChild, DeleteChild
 * and the destructor keep in step.
 */
#include "platform/scene/frame.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/runtime/errors.h"

namespace zk {

std::shared_ptr<IDirect3DRMFrame> IDirect3DRMFrame::create(IDirect3DRMFrame* parent) {
    // The constructor is private, out of make_shared's reach.
    std::shared_ptr<IDirect3DRMFrame> frame(new IDirect3DRMFrame());
    if (parent) parent->AddChild(frame);
    return frame;
}

IDirect3DRMFrame::~IDirect3DRMFrame() {
    // A child that someone else still holds is a root from now on.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void IDirect3DRMFrame::combine(D3DRMCOMBINETYPE combine, const glm::mat4& m) {
    switch (combine) {
    case D3DRMCOMBINE_REPLACE: transform_ = m; return;
    // Before: applied first, in the frame's own axes.
    case D3DRMCOMBINE_BEFORE: transform_ = transform_ * m; return;
    // After: applied last, in the parent's axes.
    case D3DRMCOMBINE_AFTER: transform_ = m * transform_; return;
    }
    // Reached only with a value that is none of the enumerators, since each case returns.
    raise(ErrorKind::PlatformFailure, errortext("errors", "unknown combine type %1"), std::to_string(int(combine)));
}

void IDirect3DRMFrame::AddTranslation(D3DRMCOMBINETYPE how, float x, float y, float z) {
    combine(how, glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

void IDirect3DRMFrame::AddRotation(D3DRMCOMBINETYPE how, float x, float y, float z, float theta) {
    const glm::vec3 axis(x, y, z);
    // Normalizing a zero axis would divide by zero and spoil the transform with NaN.
    if (glm::dot(axis, axis) == 0.0f)
        raise(ErrorKind::PlatformFailure, errortext("errors", "rotation about a zero axis"));
    combine(how, glm::rotate(glm::mat4(1.0f), theta, glm::normalize(axis)));
}

void IDirect3DRMFrame::AddScale(D3DRMCOMBINETYPE how, float sx, float sy, float sz) {
    combine(how, glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, sz)));
}

glm::mat4 IDirect3DRMFrame::worldTransform() const {
    glm::mat4 m = transform_;
    // Each parent goes on the left because it acts after the frame below it: F under P under R
    // gives R * P * F.
    for (const IDirect3DRMFrame* p = parent_; p; p = p->parent_) m = p->transform_ * m;
    return m;
}

glm::mat4 IDirect3DRMFrame::referenceToParent(const IDirect3DRMFrame* reference) const {
    const IDirect3DRMFrame* parent = parent_;
    // Gives the exact identity without an inversion, also for a root asked about a null reference.
    if (reference == parent) return glm::mat4(1.0f);
    const glm::mat4 referenceToRoot = reference ? reference->worldTransform() : glm::mat4(1.0f);
    const glm::mat4 parentToRoot = parent ? parent->worldTransform() : glm::mat4(1.0f);
    // Up from the reference to the root, then down into the parent. The inverse exists only if no
    // scale above this frame is zero.
    return glm::inverse(parentToRoot) * referenceToRoot;
}

void IDirect3DRMFrame::SetPosition(const IDirect3DRMFrame* reference, float x, float y, float z) {
    const glm::vec4 p = referenceToParent(reference) * glm::vec4(x, y, z, 1.0f);
    // Only the translation column changes. Under an unrotated, unscaled parent at (10, 0, 0), a
    // root position of x = 12 is stored as 2.
    transform_[3] = glm::vec4(p.x, p.y, p.z, 1.0f);
}

D3DVECTOR IDirect3DRMFrame::GetPosition(const IDirect3DRMFrame* reference) const {
    glm::vec4 p = transform_[3];
    // Relative to its own parent, the stored column is already the answer.
    if (reference != parent_) {
        const glm::mat4 rootToReference = reference ? glm::inverse(reference->worldTransform()) : glm::mat4(1.0f);
        p = rootToReference * worldTransform()[3];
    }
    return {p.x, p.y, p.z};
}

void IDirect3DRMFrame::SetOrientation(const IDirect3DRMFrame* reference, float dx, float dy, float dz, float ux,
                                      float uy, float uz) {
    const glm::vec3 direction(dx, dy, dz), up(ux, uy, uz);
    // Up cross direction is the +x side: (0, 1, 0) cross (0, 0, 1) gives (1, 0, 0). The product is
    // zero when the two are parallel, which leaves no side axis to build on.
    const glm::vec3 right = glm::cross(up, direction);
    if (glm::dot(direction, direction) == 0.0f || glm::dot(right, right) == 0.0f)
        raise(ErrorKind::PlatformFailure,
              errortext("errors", "orientation needs a direction and an up vector that differ"));
    // Axes of the new orientation in the reference frame's coordinates.
    const glm::vec3 z = glm::normalize(direction);
    const glm::vec3 x = glm::normalize(right);
    // Already of unit length, as z and x are perpendicular units. The direction is kept exactly
    // and up is tilted to fit it.
    const glm::vec3 y = glm::cross(z, x);
    const glm::mat3 toParent(referenceToParent(reference));
    // Normalizing sheds any scale met on the way from the reference. The frame's own earlier scale
    // goes too, as all three axis columns are rewritten; the position column stays.
    transform_[0] = glm::vec4(glm::normalize(toParent * x), 0.0f);
    transform_[1] = glm::vec4(glm::normalize(toParent * y), 0.0f);
    transform_[2] = glm::vec4(glm::normalize(toParent * z), 0.0f);
}

void IDirect3DRMFrame::GetOrientation(const IDirect3DRMFrame* reference, D3DVECTOR& direction, D3DVECTOR& up) const {
    const glm::mat4 rootToReference = reference ? glm::inverse(reference->worldTransform()) : glm::mat4(1.0f);
    // Cutting down to 3x3 drops the translation, which axes must not pick up.
    const glm::mat3 toReference(rootToReference * worldTransform());
    const glm::vec3 z = glm::normalize(toReference[2]);
    const glm::vec3 y = glm::normalize(toReference[1]);
    direction = {z.x, z.y, z.z};
    up = {y.x, y.y, y.z};
}

void IDirect3DRMFrame::AddChild(const std::shared_ptr<IDirect3DRMFrame>& child) {
    if (!child || child.get() == this)
        raise(ErrorKind::PlatformFailure, errortext("errors", "a frame cannot be its own child"));
    if (IDirect3DRMFrame* old = child->parent_) {
        // Adding a child again under the same parent keeps its place in the list.
        if (old == this) return;
        // Leaving the old parent comes first because DeleteChild clears parent_, which is then set
        // below.
        old->DeleteChild(child.get());
    }
    child->parent_ = this;
    children_.push_back(child);
}

void IDirect3DRMFrame::DeleteChild(IDirect3DRMFrame* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) raise(ErrorKind::PlatformFailure, errortext("errors", "not a child of this frame"));
    (*it)->parent_ = nullptr;
    // This may drop the last reference and destroy the child, so its back link is cleared
    // beforehand.
    children_.erase(it);
}

void IDirect3DRMFrame::AddLight(const std::shared_ptr<IDirect3DRMLight>& light) {
    if (!light) raise(ErrorKind::PlatformFailure, errortext("errors", "AddLight needs a light"));
    lights_.push_back(light);
}

void IDirect3DRMFrame::AddVisual(const std::shared_ptr<IDirect3DRMMeshBuilder>& visual) {
    if (!visual) raise(ErrorKind::PlatformFailure, errortext("errors", "AddVisual needs a visual"));
    // Held by counted reference, so several frames can carry one mesh.
    visuals_.push_back(visual);
}

void IDirect3DRMFrame::Move(float) {}

}  // namespace zk

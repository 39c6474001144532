#pragma once
// A frame: a node of the scene hierarchy with a transform relative to its parent.
// The parent holds its children; a child only points back at its parent, and
// a parent that goes lets go of its children first.
//
// Internally the transform is a glm column-vector matrix mapping the frame's own
// coordinates to its parent's. The numbers match the left-handed convention the
// game uses: a positive angle about +x turns +y toward +z, about +y turns +z
// toward +x.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/scene/d3drm_types.h"
#include "platform/scene/overlay.h"

namespace zk {

class IDirect3DRMFrame : public std::enable_shared_from_this<IDirect3DRMFrame> {
public:
    // A new frame with the identity transform, added to parent when there is one.
    static std::shared_ptr<IDirect3DRMFrame> create(IDirect3DRMFrame* parent);
    ~IDirect3DRMFrame();

    void AddTranslation(D3DRMCOMBINETYPE combine, float x, float y, float z);
    void AddRotation(D3DRMCOMBINETYPE combine, float x, float y, float z, float theta);
    void AddScale(D3DRMCOMBINETYPE combine, float sx, float sy, float sz);

    // Position and orientation relative to reference (nullptr: the scene root).
    void SetPosition(const IDirect3DRMFrame* reference, float x, float y, float z);
    D3DVECTOR GetPosition(const IDirect3DRMFrame* reference) const;
    void SetOrientation(const IDirect3DRMFrame* reference, float dx, float dy, float dz, float ux, float uy, float uz);
    // The frame's z (direction) and y (up) axes relative to reference.
    void GetOrientation(const IDirect3DRMFrame* reference, D3DVECTOR& direction, D3DVECTOR& up) const;

    // Hierarchy.
    void AddChild(const std::shared_ptr<IDirect3DRMFrame>& child);
    void DeleteChild(IDirect3DRMFrame* child);
    std::shared_ptr<IDirect3DRMFrame> GetParent() const { return parent_ ? parent_->shared_from_this() : nullptr; }
    const std::vector<std::shared_ptr<IDirect3DRMFrame>>& children() const { return children_; }
    // A frame without a parent is a root.
    bool isRoot() const { return parent_ == nullptr; }

    // What the frame carries.
    void AddLight(const std::shared_ptr<IDirect3DRMLight>& light);
    void AddVisual(const std::shared_ptr<IDirect3DRMMeshBuilder>& visual);
    const std::vector<std::shared_ptr<IDirect3DRMLight>>& lights() const { return lights_; }
    const std::vector<std::shared_ptr<IDirect3DRMMeshBuilder>>& visuals() const { return visuals_; }

    // Scene-wide options, set on the root frame.
    void SetSceneBackground(uint32_t colour) { background_ = colour; }
    void SetZbufferMode(D3DRMZBUFFERMODE mode) { zbufferMode_ = mode; }
    // The game asks for back to front, the one order there is: see-through
    // faces are always drawn farthest first, after the solid ones.
    void SetSortMode(D3DRMSORTMODE /*mode*/) {}
    uint32_t sceneBackground() const { return background_; }
    D3DRMZBUFFERMODE zbufferMode() const { return zbufferMode_; }
    // What is drawn over the scene and how the view is shifted (overlay.h).
    SceneOverlay& overlay() { return overlay_; }
    const SceneOverlay& overlay() const { return overlay_; }

    // Advances the scene by delta. The game sets no velocities or callbacks,
    // so nothing moves by itself.
    void Move(float delta);

    // Name from a model file (empty for frames the game makes).
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Transform to the parent, and from the frame's own coordinates to the root's.
    const glm::mat4& transform() const { return transform_; }
    void setTransform(const glm::mat4& transform) { transform_ = transform; }
    glm::mat4 worldTransform() const;

private:
    IDirect3DRMFrame() = default;
    // Maps coordinates relative to reference to coordinates relative to our parent.
    glm::mat4 referenceToParent(const IDirect3DRMFrame* reference) const;
    void combine(D3DRMCOMBINETYPE combine, const glm::mat4& m);

    glm::mat4 transform_{1.0f};
    IDirect3DRMFrame* parent_ = nullptr;  // the frame that holds this one, while it does
    std::vector<std::shared_ptr<IDirect3DRMFrame>> children_;
    std::vector<std::shared_ptr<IDirect3DRMLight>> lights_;
    std::vector<std::shared_ptr<IDirect3DRMMeshBuilder>> visuals_;
    std::string name_;
    uint32_t background_ = 0;
    D3DRMZBUFFERMODE zbufferMode_ = D3DRMZBUFFER_FROMPARENT;
    SceneOverlay overlay_;
};

}  // namespace zk

/*
 * Makes the objects of a scene and hands each out in a shared pointer. The renderer's only state
 * is a mesh file cache, made with it and passed to each mesh builder, so builders of one renderer
 * share parsed files and those of two renderers do not.
 */
#include "platform/scene/renderer.h"

#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/light.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/mesh_file_cache.h"
#include "platform/scene/texture.h"

namespace zk {

std::shared_ptr<IDirect3DRM2> Direct3DRMCreate() { return std::make_shared<IDirect3DRM2>(); }

std::shared_ptr<IDirect3DRMFrame> IDirect3DRM2::CreateFrame(IDirect3DRMFrame* parent) {
    return IDirect3DRMFrame::create(parent);
}

std::shared_ptr<IDirect3DRMLight> IDirect3DRM2::CreateLightRGB(D3DRMLIGHTTYPE type, float red, float green,
                                                               float blue) {
    // The colour is stored as given, neither checked nor clamped.
    return std::make_shared<IDirect3DRMLight>(type, red, green, blue);
}

std::shared_ptr<IDirect3DRMAnimationSet> IDirect3DRM2::CreateAnimationSet() {
    return std::make_shared<IDirect3DRMAnimationSet>();
}

IDirect3DRM2::IDirect3DRM2() : meshFiles_(std::make_shared<MeshFileCache>()) {}

std::shared_ptr<IDirect3DRMMeshBuilder> IDirect3DRM2::CreateMeshBuilder() {
    // The builder co-owns the cache, which therefore outlives the renderer while a builder
    // remains.
    return std::make_shared<IDirect3DRMMeshBuilder>(meshFiles_);
}

std::shared_ptr<IDirect3DRMTexture> IDirect3DRM2::LoadTexture(const std::string& path) {
    // Textures are not cached: loading one path twice reads it twice.
    return std::make_shared<IDirect3DRMTexture>(path);
}

}  // namespace zk

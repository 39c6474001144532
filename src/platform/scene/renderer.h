#pragma once
// The retained-mode renderer: it makes every other 3D object of the game.

#include <memory>
#include <string>

#include "platform/scene/d3drm_types.h"

namespace zk {

class MeshFileCache;

class IDirect3DRM2 {
public:
    IDirect3DRM2();

    // A new frame under parent, or a root frame when parent is nullptr.
    std::shared_ptr<IDirect3DRMFrame> CreateFrame(IDirect3DRMFrame* parent);
    std::shared_ptr<IDirect3DRMLight> CreateLightRGB(D3DRMLIGHTTYPE type, float red, float green, float blue);
    // Its builders loaded by reference read each .x file once (MeshFileCache).
    std::shared_ptr<IDirect3DRMMeshBuilder> CreateMeshBuilder();
    std::shared_ptr<IDirect3DRMAnimationSet> CreateAnimationSet();
    // Reads a BMP file.
    std::shared_ptr<IDirect3DRMTexture> LoadTexture(const std::string& path);
    // A device drawing width x height pixels for the window the clipper is
    // bound to. There is one driver; guid must be nullptr.
    std::shared_ptr<IDirect3DRMDevice2> CreateDeviceFromClipper(IDirectDrawClipper* clipper, const void* guid,
                                                                int width, int height);
    std::shared_ptr<IDirect3DRMViewport> CreateViewport(IDirect3DRMDevice2* device, IDirect3DRMFrame* camera, int x,
                                                        int y, int width, int height);

private:
    std::shared_ptr<MeshFileCache> meshFiles_;
};

std::shared_ptr<IDirect3DRM2> Direct3DRMCreate();

}  // namespace zk

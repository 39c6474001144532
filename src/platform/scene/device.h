#pragma once
// The render device: a width x height image of its own, drawn by the driver
// it opened on the surface its clipper is bound to. On a display with a
// device pixel ratio above 1 the image has that many more pixels each way, so
// it stays sharp. Update presents it with its top-left corner at the client
// area's top-left corner, cut off by the client area; a part of the client
// area the image does not cover is black.

#include <memory>

#include "platform/files/image.h"
#include "platform/scene/d3drm_types.h"
#include "platform/scene/render_driver.h"

namespace zk {

class IDirect3DRMDevice2 : public std::enable_shared_from_this<IDirect3DRMDevice2> {
public:
    // Made by IDirect3DRM2::CreateDeviceFromClipper. Raises "no usable render
    // driver" when the display offers no OpenGL 3.3 core context.
    IDirect3DRMDevice2(RenderSurface* surface, int width, int height);
    IDirect3DRMDevice2(const IDirect3DRMDevice2&) = delete;
    IDirect3DRMDevice2& operator=(const IDirect3DRMDevice2&) = delete;

    // The device draws every quality as D3DRMRENDER_GOURAUD (solid, lit,
    // Gouraud shaded); the value is kept.
    void SetQuality(unsigned quality) { quality_ = quality; }
    unsigned GetQuality() const { return quality_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // Presents the image in the window. Nothing is shown while the window is
    // not exposed; the next frame presents again.
    void Update() { driver_->present(); }

    // The image as drawn so far, top row first, at the display's resolution
    // (its pixelRatio says how many pixels it has per image pixel); empty
    // unless the driver keeps a copy of its frames (see RenderDriver).
    Image image() { return driver_->image(); }

    // What the viewports draw with.
    RenderDriver& driver() { return *driver_; }

private:
    int width_;
    int height_;
    unsigned quality_ = D3DRMRENDER_GOURAUD;
    std::unique_ptr<RenderDriver> driver_;
};

}  // namespace zk

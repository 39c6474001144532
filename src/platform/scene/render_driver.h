#pragma once
// What the render device draws with. A window whose client area is drawn with
// OpenGL offers a RenderSurface (through the toolkit's side of the window); a
// clipper is bound to one, and a device opens a RenderDriver on it that draws
// the device's image and shows it in the client area. The OpenGL room makes
// both; nothing here knows OpenGL.

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>

#include "platform/files/image.h"
#include "platform/scene/d3drm_types.h"

namespace zk {

// A rectangle of the device's image, in image pixels from its top-left corner.
struct ImageRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class RenderDriver {
public:
    virtual ~RenderDriver() = default;
    // Clears rect to colour (0x00RRGGBB) and its depth to the farthest.
    virtual void clear(const ImageRect& rect, uint32_t colour) = 0;
    // Draws scene, lit by its lights, as camera sees it through projection
    // (camera space to clip space), into rect over what is there.
    virtual void render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection,
                        const ImageRect& rect, bool depthTest) = 0;
    // Shows the image in the client area, its top-left corner at the client
    // area's, cut off at the client area's edges. Nothing is shown while the
    // window is not on screen; the next frame presents again. While paced, it
    // presents no more frames than the screen shows, waiting when it must.
    virtual void present() = 0;
    // The image as drawn so far (after a present, the frame presented), at the
    // display's resolution, from a driver that keeps a copy of its frames for
    // tests and tools; empty from one that does not (the game's). The part
    // the client area cuts off is never drawn: it holds what the clears left
    // there.
    virtual Image image() = 0;
    // Paced, as the game plays, present waits for the screen; unpaced, as
    // the benchmarks run, it never waits. Only code sets it; a new driver is
    // paced.
    virtual void setPaced(bool paced) = 0;
};

class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // A driver drawing a width x height image for this surface. Raises "no
    // usable render driver" when the display cannot draw as the game needs.
    virtual std::unique_ptr<RenderDriver> openDriver(int width, int height) = 0;
};

}  // namespace zk

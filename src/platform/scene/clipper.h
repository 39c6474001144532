#pragma once
// A clipper binds the game's render device to a window: the device presents
// into the window's client area, cut off at its edges.

#include <memory>

namespace zk {

class RenderSurface;
class Window;

class IDirectDrawClipper {
public:
    // Binds the clipper to the client area of window. flags must be 0. A
    // window of no toolkit (headless: the tests, a solver) gets a surface
    // that draws nothing (platform/scene/null_render_driver.h); raises when
    // the toolkit's window has no client area on screen yet.
    void SetHWnd(unsigned flags, Window& window);
    // The same for a bare drawing surface.
    void SetHWnd(unsigned flags, std::shared_ptr<RenderSurface> surface);

    // The bound surface; nullptr before SetHWnd.
    RenderSurface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<RenderSurface> surface_;
};

// A new clipper, bound to no window yet. flags must be 0.
std::shared_ptr<IDirectDrawClipper> DirectDrawCreateClipper(unsigned flags);

}  // namespace zk

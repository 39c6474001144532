#pragma once
// A clipper binds the game's render device to a window: the device presents
// into the window's client area, cut off at its edges.

#include <memory>

#include <QPointer>
#include <QWindow>

namespace zk {

class Window;

class IDirectDrawClipper {
public:
    // Binds the clipper to the client area of window. flags must be 0.
    // Raises when the window has no native side (headless).
    void SetHWnd(unsigned flags, Window& window);
    // The same for a bare Qt window (its surface type OpenGLSurface).
    void SetHWnd(unsigned flags, QWindow* window);

    // The bound window; nullptr before SetHWnd or once the window is gone.
    QWindow* window() const { return window_; }

private:
    QPointer<QWindow> window_;
};

// A new clipper, bound to no window yet. flags must be 0.
std::shared_ptr<IDirectDrawClipper> DirectDrawCreateClipper(unsigned flags);

}  // namespace zk

#pragma once
// The OpenGL format of the game window's surface and of the device's context:
// OpenGL 3.3 core; a 24-bit depth buffer, since the device draws straight into
// the window (with an 8-bit stencil buffer the game does not use: asked for
// none, X11 displays tend to pick a 32-bit depth buffer); and a swap interval
// of 1, so presenting a frame goes in step with the screen where the driver
// can. The window must be given it before it is created (QWindow::setFormat,
// or QSurfaceFormat::setDefaultFormat at start-up).

#include <QSurfaceFormat>

namespace zk {

QSurfaceFormat glSurfaceFormat();

}  // namespace zk

#pragma once
// The OpenGL format of the game window's surface and of the device's context:
// OpenGL 3.3 core, no depth or stencil buffer of the window's own (the device
// draws into its own image) and a swap interval of 0, so presenting a frame
// never waits for the screen. The window must be given it before it is created
// (QWindow::setFormat, or QSurfaceFormat::setDefaultFormat at start-up).

#include <QSurfaceFormat>

namespace zk {

QSurfaceFormat glSurfaceFormat();

}  // namespace zk

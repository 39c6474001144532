#pragma once
// A window drawn with OpenGL on a screen too small for it (a high-density
// screen at scale 2 has half its pixels in logical pixels: 640 x 512 for
// 1280 x 1024) starts smaller, at the largest scale that fits its client area
// and a frame into the screen's free area; the picture is fitted into it
// (gl/picture_fit.h). A window that fits starts at its own size.

#include <QRect>
#include <QSize>

namespace zk {

// Room kept for the window manager's frame around the client area, in
// logical pixels: the sides and the title bar with the bottom edge.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

QSize startingClientSize(QSize client, QRect available);

}  // namespace zk

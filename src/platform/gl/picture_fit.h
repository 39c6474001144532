#pragma once
// How the game's picture fills a window larger or smaller than the one it was
// made for (full screen, or a window made smaller to fit a small screen): the
// client area as the window was made is scaled by one factor both ways, as
// large as fits, and centred; black shows beside it. Mouse positions go back
// through the same fit, so the handlers see the units of the window as made.

#include <QPointF>
#include <QSize>

namespace zk {

struct PictureFit {
    // Logical pixels of the window to one of the picture.
    double scale = 1.0;
    // Where the picture's top-left corner is, in the window's logical pixels.
    QPointF offset{0.0, 0.0};

    QPointF toPicture(QPointF windowPoint) const { return (windowPoint - offset) / scale; }
};

// The fit of a picture made for picture in a window of size window; an empty
// picture, or a window of the picture's size, is shown as it is.
PictureFit fitPicture(QSize picture, QSize window);

}  // namespace zk

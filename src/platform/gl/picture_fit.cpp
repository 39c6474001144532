/*
 * Scales a picture by the tighter of the two side ratios and centres it along the other side.
 */
#include "platform/gl/picture_fit.h"

#include <algorithm>

namespace zk {

PictureFit fitPicture(QSize picture, QSize window) {
    if (picture.isEmpty() || window.isEmpty() || picture == window) return {};
    PictureFit fit;
    fit.scale = std::min(double(window.width()) / picture.width(), double(window.height()) / picture.height());
    // An 800x600 picture in a 1920x1080 window gets scale 1.8 and offset (240, 0).
    fit.offset = QPointF((window.width() - picture.width() * fit.scale) / 2,
                         (window.height() - picture.height() * fit.scale) / 2);
    return fit;
}

}  // namespace zk

#pragma once
// Pixels the game hands around, as a QImage the tests can look at and save.

#include <QImage>

#include "platform/files/image.h"

namespace zk::test {

inline QImage qimageOf(const Image& image) {
    QImage copy =
        QImage(image.rgba.data(), image.width, image.height, qsizetype(image.width) * 4, QImage::Format_RGBA8888)
            .copy();
    copy.setDevicePixelRatio(image.pixelRatio);
    return copy;
}

}  // namespace zk::test

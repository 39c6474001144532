/*
 * Shrinks a picture that exceeds a size limit through Qt's smooth scaling and words the notice
 * about it, leaving the caller to pass the result of the first to the second.
 */
#include "platform/gl/texture_fit.h"

#include <algorithm>
#include <cstdio>

#include <QImage>

#include "platform/scene/texture.h"

namespace zk {

Image fitTexture(const IDirect3DRMTexture& texture, int maxSize) {
    const Image& image = texture.image();
    // A limit of zero or less counts as no limit.
    if (maxSize <= 0 || (image.width <= maxSize && image.height <= maxSize)) return {};
    // Each side is clamped by itself, so proportions may change: 4096 x 1024 under a limit of 2048
    // becomes 2048 x 1024.
    const int width = std::min(image.width, maxSize), height = std::min(image.height, maxSize);
    const QImage whole(image.rgba.data(), image.width, image.height, qsizetype(image.width) * 4,
                       QImage::Format_RGBA8888);
    // Smooth scaling may return another pixel format, and the copy below needs four bytes per
    // pixel in RGBA order.
    const QImage scaled = whole.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGBA8888);
    Image fitted;
    fitted.width = scaled.width();
    fitted.height = scaled.height();
    fitted.rgba.resize(std::size_t(fitted.width) * std::size_t(fitted.height) * 4);
    for (int y = 0; y < fitted.height; ++y)
        std::copy_n(scaled.constScanLine(y), std::size_t(fitted.width) * 4,
                    fitted.rgba.begin() + std::ptrdiff_t(y) * fitted.width * 4);
    return fitted;
}

void sayScaled(const IDirect3DRMTexture& texture, int maxSize, const Image& fitted) {
    std::fprintf(stderr,
                 "Zeffik3D: %s is %d x %d pixels, larger than the graphics driver's largest texture "
                 "(%d x %d); it is drawn scaled down to %d x %d\n",
                 texture.path().c_str(), texture.width(), texture.height(), maxSize, maxSize, fitted.width,
                 fitted.height);
}

}  // namespace zk

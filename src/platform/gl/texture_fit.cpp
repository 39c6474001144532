/*
 * Makes a reduced copy of a texture that exceeds the size limit and reports it on stderr. A
 * texture that fits, or a limit of zero or less, yields a default Image, which the caller must
 * take to mean that the original is to be used.
 */
#include "platform/gl/texture_fit.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include <QImage>

#include "platform/scene/texture.h"

namespace zk {

namespace {

// Says it once for each file, however many devices upload it.
void sayScaledOnce(const IDirect3DRMTexture& texture, int maxSize, int width, int height) {
    static std::mutex guard;
    static std::set<std::string> said;
    // Held through the print as well, so the check and the message are one step between threads.
    const std::lock_guard lock(guard);
    if (!said.insert(texture.path()).second) return;
    std::fprintf(stderr,
                 "Zeffik3D: %s is %d x %d pixels, larger than the graphics driver's largest texture "
                 "(%d x %d); it is drawn scaled down to %d x %d\n",
                 texture.path().c_str(), texture.width(), texture.height(), maxSize, maxSize, width, height);
}

}  // namespace

Image fitTexture(const IDirect3DRMTexture& texture, int maxSize) {
    const Image& image = texture.image();
    if (maxSize <= 0 || (image.width <= maxSize && image.height <= maxSize)) return {};
    // Each side is limited separately: 4096 x 1024 with a limit of 2048 becomes 2048 x 1024. The
    // proportions change, but texture coordinates from 0 to 1 still span the whole picture.
    const int width = std::min(image.width, maxSize), height = std::min(image.height, maxSize);
    // Wraps the texture's pixels without copying them, so they must outlive whole.
    const QImage whole(image.rgba.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
    // Smooth scaling may return another pixel format, so the result is converted back to plain
    // RGBA bytes.
    const QImage scaled = whole.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGBA8888);
    Image fitted;
    fitted.width = scaled.width();
    fitted.height = scaled.height();
    fitted.rgba.resize(std::size_t(fitted.width) * std::size_t(fitted.height) * 4);
    // Copied by scan line, which holds whatever row stride QImage uses; the result is tightly
    // packed.
    for (int y = 0; y < fitted.height; ++y)
        std::copy_n(scaled.constScanLine(y), std::size_t(fitted.width) * 4,
                    fitted.rgba.begin() + std::ptrdiff_t(y) * fitted.width * 4);
    sayScaledOnce(texture, maxSize, fitted.width, fitted.height);
    return fitted;
}

}  // namespace zk

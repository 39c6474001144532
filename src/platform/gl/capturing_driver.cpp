/*
 * Rebuilds the device's image on request from two records: the clears, repainted in the order they
 * came, and the pixels read back from the window. clear() and render() draw through the base
 * driver and then mark the frame as newer than the last one presented. present() copies the frame
 * and drops that mark, and image() goes by the mark to choose between the back buffer and the
 * copy.
 */
#include "platform/gl/capturing_driver.h"

#include <algorithm>
#include <cstring>

#include <QOpenGLExtraFunctions>

namespace zk {

void CapturingGlRenderDriver::followPixelRatio() {
    // The base driver refreshes pixelRatio() in beginDrawing(), so this has to run after that
    // call.
    if (pixelRatio() == clearsRatio_) return;
    clearsRatio_ = pixelRatio();
    clears_.clear();
}

void CapturingGlRenderDriver::clear(const ImageRect& rect, uint32_t colour) {
    GlRenderDriver::clear(rect, colour);
    followPixelRatio();
    const auto inside = [&](const Clear& c) {
        return c.rect.x >= rect.x && c.rect.y >= rect.y && c.rect.x + c.rect.width <= rect.x + rect.width &&
               c.rect.y + c.rect.height <= rect.y + rect.height;
    };
    // Only clears wholly inside the new one go; one partly covered stays and is painted over
    // later, so the list's order matters. Clearing 100x100 at (0, 0) drops a 20x20 clear at (10,
    // 10) but keeps one at (90, 90).
    std::erase_if(clears_, inside);
    clears_.push_back({rect, colour});
    drawnSincePresent_ = true;
}

void CapturingGlRenderDriver::render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera,
                                     const glm::mat4& projection, const ImageRect& rect, bool depthTest) {
    GlRenderDriver::render(scene, camera, projection, rect, depthTest);
    drawnSincePresent_ = true;
}

// Nothing is swapped while the window is off screen: the back buffer keeps
// the frame.
void CapturingGlRenderDriver::present() {
    makeCurrent();
    // While unexposed the mark stays set, so image() goes on reading the back buffer.
    if (exposed()) {
        const QRect shown = shownPixels();
        presentedSize_ = shown.size();
        presentedFrame_ = readShown(shown);
        drawnSincePresent_ = false;
    }
    GlRenderDriver::present();
}

// The shown part begins at the image's top-left corner.
QRect CapturingGlRenderDriver::shownPixels() const {
    return framebufferRect(visibleRect()).intersected(QRect(QPoint(0, 0), framebufferSize()));
}

std::vector<uint8_t> CapturingGlRenderDriver::readShown(const QRect& pixels) {
    const auto rowBytes = std::size_t(pixels.width()) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * std::size_t(pixels.height()));
    // Four-byte pixels make each row a multiple of 4, so GL adds no padding and rowBytes holds.
    gl().glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl().glReadPixels(pixels.x(), pixels.y(), pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      bottomUp.data());
    // The framebuffer's first row is the bottom one.
    std::vector<uint8_t> rows(bottomUp.size());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(&rows[rowBytes * std::size_t(y)], &bottomUp[rowBytes * std::size_t(pixels.height() - 1 - y)],
                    rowBytes);
    return rows;
}

Image CapturingGlRenderDriver::image() {
    beginDrawing();
    followPixelRatio();
    Image image;
    image.width = toPixels(width());
    image.height = toPixels(height());
    image.pixelRatio = pixelRatio() * fit().scale;
    image.rgba.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0xff;
    // What the clears left, then the shown part over it.
    for (const Clear& c : clears_) {
        const uint8_t rgba[4] = {uint8_t(c.colour >> 16), uint8_t(c.colour >> 8), uint8_t(c.colour), 0xff};
        // Edges are rounded, not sizes, so neighbouring clears meet without a gap: at scale 1.5, x
        // = 1 with width 1 covers pixel 2, and the next begins at 3.
        const int right = toPixels(c.rect.x + c.rect.width), bottom = toPixels(c.rect.y + c.rect.height);
        for (int y = toPixels(c.rect.y); y < bottom; ++y)
            for (int x = toPixels(c.rect.x); x < right; ++x)
                std::memcpy(&image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4], rgba, 4);
    }
    QSize shownSize;
    std::vector<uint8_t> shown;
    if (drawnSincePresent_) {
        const QRect pixels = shownPixels();
        shownSize = pixels.size();
        shown = readShown(pixels);
    } else {
        shown = presentedFrame_;
        shownSize = presentedSize_;
    }
    const auto rowBytes = std::size_t(shownSize.width()) * 4;
    // Before the first present the kept size is Qt's invalid -1 by -1, so nothing is copied and
    // the clears stand alone.
    for (int y = 0; y < shownSize.height() && !shown.empty(); ++y)
        std::memcpy(&image.rgba[std::size_t(y) * std::size_t(image.width) * 4], &shown[rowBytes * std::size_t(y)],
                    rowBytes);
    return image;
}

}  // namespace zk

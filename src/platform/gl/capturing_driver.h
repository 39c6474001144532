#pragma once
// The render driver that also keeps what it draws, so that image() can say
// what the device's image holds: the frame being drawn, or after a present the
// frame presented. Tests and tools open it (FrameCapture::on); the game never
// does, so its presents only swap.
//
// The shown part of the image is read back from the back buffer, where the
// picture is fitted into the window as the game's own driver fits it (full
// screen, a screen too small: picture_fit.h), and before each swap, which
// may leave the back buffer with another frame's pixels. The part that the
// window cuts off is never drawn: only the clears reach it, and they are kept
// here (a clear drops the ones it covers).

#include <cstdint>
#include <vector>

#include <QRect>
#include <QSize>

#include "platform/gl/gl_render_driver.h"

namespace zk {

class CapturingGlRenderDriver : public GlRenderDriver {
public:
    using GlRenderDriver::GlRenderDriver;

    void clear(const ImageRect& rect, uint32_t colour) override;
    void render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection,
                const ImageRect& rect, bool depthTest) override;
    void present() override;
    // At the resolution the window shows it: the image's pixels times the
    // pixel ratio and the fit's scale each way (its pixelRatio says the two
    // together), the shown part as the window shows it, without the black
    // beside it.
    Image image() override;

private:
    // A screen of another pixel density makes a new image: the clears kept
    // for the old one go.
    void followPixelRatio();
    // Where the shown part of the image lies in the window's framebuffer.
    QRect shownPixels() const;
    // The shown part of the image as the back buffer holds it, top row first.
    std::vector<uint8_t> readShown(const QRect& pixels);

    struct Clear {
        ImageRect rect;
        uint32_t colour = 0;
    };
    std::vector<Clear> clears_;
    qreal clearsRatio_ = 0.0;
    bool drawnSincePresent_ = false;
    std::vector<uint8_t> presentedFrame_;
    QSize presentedSize_;
};

}  // namespace zk

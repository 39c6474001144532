#pragma once
// The render driver over OpenGL: a QOpenGLContext on a window's QWindow,
// drawing the device's image straight into the window's own framebuffer. The
// image's top-left corner is the window's top-left corner and its viewports
// reach past the window's edges, so the window cuts off the rest of the image;
// only what the window shows is cleared and rasterised, and presenting is the
// window's swap. The loop is paced to the screen's refresh unless a program
// turns pacing off.

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

#include "platform/gl/frame_pacer.h"
#include "platform/scene/render_driver.h"

class QOpenGLContext;
class QOpenGLExtraFunctions;

namespace zk {

class GlSceneRenderer;

// A window's client area as a surface the game's device can draw on: a
// QWindow of surface type QSurface::OpenGLSurface (made so if it has no
// native window yet).
class GlWindowSurface : public RenderSurface {
public:
    explicit GlWindowSurface(QWindow* window) : window_(window) {}
    std::unique_ptr<RenderDriver> openDriver(int width, int height) override;

private:
    QPointer<QWindow> window_;
};

class GlRenderDriver : public RenderDriver {
public:
    // Raises "no usable render driver" when the display offers no OpenGL 3.3
    // core context.
    GlRenderDriver(QWindow* window, int width, int height);
    ~GlRenderDriver() override;
    GlRenderDriver(const GlRenderDriver&) = delete;
    GlRenderDriver& operator=(const GlRenderDriver&) = delete;

    void clear(const ImageRect& rect, uint32_t colour) override;
    void render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection,
                const ImageRect& rect, bool depthTest) override;
    void present() override;
    Image image() override;
    void setPaced(bool paced) override;

    GlSceneRenderer& sceneRenderer() { return *sceneRenderer_; }

private:
    void makeCurrent();
    // Makes the context current on the window; raises when the window is gone
    // or cannot be drawn on.
    void beginDrawing();
    // Learns whether a swap keeps the back buffer's pixels, with two frames
    // of nearly black; the first time the window is on screen.
    void probeSwap();
    // Sets the viewport to rect and the scissor to the part of it the window
    // shows: only that part is rasterised.
    void setViewportAndScissor(const ImageRect& rect);
    int toPixels(int imagePixels) const;
    // The window's framebuffer size in its pixels.
    QSize framebufferSize() const;
    // A rectangle of the image, in image pixels from its top-left corner, as a
    // rectangle of the window's framebuffer (its pixels, from its bottom-left
    // corner); it may reach past the framebuffer.
    QRect framebufferRect(const QRect& imageRect) const;
    // The part of the image that the window shows, in image pixels.
    QRect visibleRect() const;
    // The size of the shown part of the image in pixels.
    QSize shownPixels() const;
    // The shown part of the image as the framebuffer holds it, top row first.
    std::vector<uint8_t> readShown(QSize pixels);
    void swapInterval(int interval);

    QPointer<QWindow> window_;
    int width_;
    int height_;
    std::unique_ptr<QOpenGLContext> context_;
    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<GlSceneRenderer> sceneRenderer_;
    qreal pixelRatio_ = 1.0;

    // What image() returns. The image's part that the window cuts off is
    // never drawn: only the clears reach it, and they are kept here (a clear
    // drops the ones it covers). The shown part lives in the back buffer; a
    // swap that does not keep it there keeps a copy of the presented frame.
    struct Clear {
        ImageRect rect;
        uint32_t colour;
    };
    std::vector<Clear> clears_;
    std::optional<bool> swapKeepsPixels_;
    bool drawnSincePresent_ = false;
    std::vector<uint8_t> presentedFrame_;
    QSize presentedSize_;

    bool paced_ = true;
    FramePacer pacer_;
};

}  // namespace zk

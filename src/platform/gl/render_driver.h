#pragma once
// The render driver over OpenGL: a QOpenGLContext on a window's QWindow,
// drawing the device's image into an offscreen framebuffer of its own and
// presenting it by copying it into the window's framebuffer, top-left corner
// to top-left corner. Only the part of the image that the window shows is
// drawn; clears of the whole image clear all of it.

#include <memory>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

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

    GlSceneRenderer& sceneRenderer() { return *sceneRenderer_; }

private:
    void makeCurrent();
    void createImage();
    // Makes the context current with the image as the target; raises when the
    // window is gone or cannot be drawn on.
    void beginDrawing();
    // Sets the viewport to rect and the scissor to the part of it the window
    // shows: only that part is rasterised.
    void target(const ImageRect& rect);
    int toPixels(int imagePixels) const;
    // A rectangle of the image, in image pixels from its top-left corner, as a
    // rectangle of the framebuffer (its pixels, from its bottom-left corner).
    QRect framebufferRect(const QRect& imageRect) const;
    // The part of the image that the client area shows, in image pixels.
    QRect visibleRect() const;

    QPointer<QWindow> window_;
    int width_;
    int height_;
    std::unique_ptr<QOpenGLContext> context_;
    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<GlSceneRenderer> sceneRenderer_;
    // The image: a framebuffer with colour and depth.
    qreal pixelRatio_ = 1.0;
    QSize pixels_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace zk

#pragma once
// The render driver over OpenGL: a QOpenGLContext on a window's QWindow,
// drawing the device's image straight into the window's own framebuffer. The
// image's top-left corner is the window's top-left corner and its viewports
// reach past the window's edges, so the window cuts off the rest of the image;
// only what the window shows is cleared and rasterised, and presenting is the
// window's swap. The loop is paced to the screen's refresh unless a program
// turns pacing off. Nothing is read back from the screen: image() answers only
// in the capturing form of the driver (platform/gl/capturing_driver.h), which
// tests and tools ask for.

#include <memory>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

#include "platform/gl/frame_pacer.h"
#include "platform/gl/picture_fit.h"
#include "platform/scene/render_driver.h"

class QOpenGLContext;
class QOpenGLExtraFunctions;

namespace zk {

class GlSceneRenderer;
class GlTextRenderer;
struct ScreenText;

// Whether a surface's drivers keep a copy of each frame for image(): tests
// and tools keep them to look at what was drawn; the game never does.
enum class FrameCapture { off, on };

// A window's client area as a surface the game's device can draw on: a
// QWindow of surface type QSurface::OpenGLSurface (made so if it has no
// native window yet).
class GlWindowSurface : public RenderSurface {
public:
    // picture: the window's client area as it was made, in logical pixels,
    // which the image is fitted into whatever size the window has now
    // (picture_fit.h); empty for the window's own size, shown as it is.
    explicit GlWindowSurface(QWindow* window, QSize picture = {}, FrameCapture capture = FrameCapture::off)
        : window_(window), picture_(picture), capture_(capture) {}
    std::unique_ptr<RenderDriver> openDriver(int width, int height) override;

private:
    QPointer<QWindow> window_;
    QSize picture_;
    FrameCapture capture_;
};

class GlRenderDriver : public RenderDriver {
public:
    // Raises "no usable render driver" when the display offers no OpenGL 3.3
    // core context.
    GlRenderDriver(QWindow* window, int width, int height, QSize picture = {});
    ~GlRenderDriver() override;
    GlRenderDriver(const GlRenderDriver&) = delete;
    GlRenderDriver& operator=(const GlRenderDriver&) = delete;

    void clear(const ImageRect& rect, uint32_t colour) override;
    void render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection,
                const ImageRect& rect, bool depthTest) override;
    // Swaps, paced; nothing else.
    void present() override;
    // Empty: this driver keeps no copy of its frames.
    Image image() override { return {}; }
    void setPaced(bool paced) override;

    GlSceneRenderer& sceneRenderer() { return *sceneRenderer_; }
    GlTextRenderer& textRenderer() { return *textRenderer_; }

protected:
    // Makes the context current on the window; raises when the window is gone
    // or cannot be drawn on.
    void makeCurrent();
    // Makes the context current and follows the window's pixel density.
    void beginDrawing();
    // The window is on screen: a present shows the frame.
    bool exposed() const { return window_ && window_->isExposed(); }
    // The image's size and the screen pixels to one of its pixels, which
    // follows the window's screen.
    int width() const { return width_; }
    int height() const { return height_; }
    qreal pixelRatio() const { return pixelRatio_; }
    // The captions and the panel over the part of rect the window shows.
    void drawText(const ScreenText& text, const ImageRect& rect);
    int toPixels(int imagePixels) const;
    // The window's framebuffer size in its pixels.
    QSize framebufferSize() const;
    // The part of the image that the window shows, in image pixels.
    QRect visibleRect() const;
    // The client area the image is made for, and how it is fitted into the
    // window's client area now.
    QSize pictureSize() const;
    PictureFit fit() const;
    QOpenGLExtraFunctions& gl() { return *gl_; }
    // A rectangle of the image, in image pixels from its top-left corner, as a
    // rectangle of the window's framebuffer (its pixels, from its bottom-left
    // corner); it may reach past the framebuffer.
    QRect framebufferRect(const QRect& imageRect) const;

private:
    // Sets the viewport to rect and the scissor to the part of it the window
    // shows: only that part is rasterised.
    void setViewportAndScissor(const ImageRect& rect);
    void swapInterval(int interval);

    QPointer<QWindow> window_;
    int width_;
    int height_;
    QSize picture_;
    std::unique_ptr<QOpenGLContext> context_;
    QOpenGLExtraFunctions* gl_ = nullptr;
    std::unique_ptr<GlSceneRenderer> sceneRenderer_;
    std::unique_ptr<GlTextRenderer> textRenderer_;
    qreal pixelRatio_ = 1.0;

    bool paced_ = true;
    FramePacer pacer_;
};

}  // namespace zk

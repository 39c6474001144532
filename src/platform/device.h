#pragma once
// The render device: an OpenGL context on the window a clipper is bound to,
// drawing into an image of its own (an offscreen framebuffer) of width x
// height pixels. On a display with a device pixel ratio above 1 the image has
// that many more pixels each way, so it stays sharp. Update presents it with
// its top-left corner at the client area's top-left corner, cut off by the
// client area; a part of the client area the image does not cover is black.

#include <memory>

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>

#include "platform/d3drm_types.h"

class QOpenGLContext;
class QOpenGLExtraFunctions;

namespace zk {

class GlSceneRenderer;

class IDirect3DRMDevice2 : public std::enable_shared_from_this<IDirect3DRMDevice2> {
public:
    // Made by IDirect3DRM2::CreateDeviceFromClipper. Raises "no usable render
    // driver" when the display offers no OpenGL 3.3 core context.
    IDirect3DRMDevice2(QWindow* window, int width, int height);
    ~IDirect3DRMDevice2();
    IDirect3DRMDevice2(const IDirect3DRMDevice2&) = delete;
    IDirect3DRMDevice2& operator=(const IDirect3DRMDevice2&) = delete;

    // The device draws every quality as D3DRMRENDER_GOURAUD (solid, lit,
    // Gouraud shaded); the value is kept.
    void SetQuality(unsigned quality) { quality_ = quality; }
    unsigned GetQuality() const { return quality_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // Presents the image in the window. Nothing is shown while the window is
    // not exposed; the next frame presents again.
    void Update();

    // The image as drawn so far, top row first, at the display's resolution
    // (its devicePixelRatio says how many pixels it has per image pixel).
    QImage image();

    // For the viewport.
    // Makes the context current with the image as the target; raises when the
    // window is gone or cannot be drawn on.
    void beginDrawing();
    QOpenGLExtraFunctions& gl() { return *gl_; }
    GlSceneRenderer& sceneRenderer() { return *sceneRenderer_; }
    // A rectangle of the image, in image pixels from its top-left corner, as a
    // rectangle of the framebuffer (its pixels, from its bottom-left corner).
    QRect framebufferRect(const QRect& imageRect) const;
    // The part of the image that the client area shows, in image pixels.
    QRect visibleRect() const;

private:
    void makeCurrent();
    void createImage();
    int toPixels(int imagePixels) const;

    QPointer<QWindow> window_;
    int width_;
    int height_;
    unsigned quality_ = D3DRMRENDER_GOURAUD;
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

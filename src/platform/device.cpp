/*
 * Draws into an offscreen framebuffer and copies that image to the window. The constructor
 * prepares the native window first, then the context, and with it current the scene renderer and
 * the image. For each frame beginDrawing makes the context current and binds the image, and Update
 * blits it to the window and swaps. Callers give sizes in image pixels; pixels_ holds the same
 * size multiplied by the window's pixel ratio.
 */
#include "platform/device.h"

#include <algorithm>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "platform/clipper.h"
#include "platform/errors.h"
#include "platform/gl_scene_renderer.h"
#include "platform/gl_surface_format.h"
#include "platform/renderer.h"

namespace zk {

std::shared_ptr<IDirect3DRMDevice2> IDirect3DRM2::CreateDeviceFromClipper(IDirectDrawClipper* clipper,
                                                                         const void* guid, int width,
                                                                         int height) {
    if (!clipper) raise(ErrorKind::PlatformFailure, "CreateDeviceFromClipper needs a clipper");
    // One driver, the default one.
    if (guid) raise(ErrorKind::PlatformFailure, "no such render driver");
    // A clipper that is unbound, or whose window is gone, passes null here, and the constructor
    // raises.
    return std::make_shared<IDirect3DRMDevice2>(clipper->window(), width, height);
}

IDirect3DRMDevice2::IDirect3DRMDevice2(QWindow* window, int width, int height)
    : window_(window), width_(width), height_(height) {
    if (!window) raise(ErrorKind::PlatformFailure, "the clipper is bound to no window");
    if (width <= 0 || height <= 0) raise(ErrorKind::PlatformFailure, "a device needs a width and a height");
    // Surface type and format take effect when the native window is created, so one that already
    // exists is left as it is and only has its surface type checked below.
    if (!window->handle()) {
        window->setSurfaceType(QSurface::OpenGLSurface);
        window->setFormat(glSurfaceFormat());
        window->create();
    }
    if (window->surfaceType() != QSurface::OpenGLSurface)
        raise(ErrorKind::PlatformFailure, "the window cannot show OpenGL drawing");

    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(glSurfaceFormat());
    context_->setScreen(window->screen());
    // Versions compare major number first: 4.1 passes, 3.2 does not. The context must be current
    // before the renderer and the image make their OpenGL objects.
    if (!context_->create() || context_->isOpenGLES() || context_->format().version() < qMakePair(3, 3) ||
        !context_->makeCurrent(window))
        raise(ErrorKind::PlatformFailure, "no usable render driver");
    gl_ = context_->extraFunctions();
    sceneRenderer_ = std::make_unique<GlSceneRenderer>(*gl_);
    createImage();
}

// The context is not shared, so destroying it frees every buffer, texture and
// framebuffer made in it; nothing needs to be current for that.
IDirect3DRMDevice2::~IDirect3DRMDevice2() {
    // The renderer holds a reference to the context's functions, so it goes before the context.
    sceneRenderer_.reset();
    context_.reset();
}

// Rounds to the nearest whole pixel: at a ratio of 1.25, 801 image pixels become 1001.
int IDirect3DRMDevice2::toPixels(int imagePixels) const { return qRound(imagePixels * pixelRatio_); }

// Needs the context current. Replaces any earlier image, losing its contents, and leaves the new
// framebuffer bound.
void IDirect3DRMDevice2::createImage() {
    QOpenGLExtraFunctions& gl = *gl_;
    if (framebuffer_) {
        gl.glDeleteFramebuffers(1, &framebuffer_);
        gl.glDeleteRenderbuffers(1, &colour_);
        gl.glDeleteRenderbuffers(1, &depth_);
    }
    pixelRatio_ = window_->devicePixelRatio();
    pixels_ = QSize(toPixels(width_), toPixels(height_));
    GLint largest = 0;
    gl.glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (pixels_.width() > largest || pixels_.height() > largest)
        raise(ErrorKind::PlatformFailure, "the render driver cannot draw an image that large");

    gl.glGenRenderbuffers(1, &colour_);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, pixels_.width(), pixels_.height());
    gl.glGenRenderbuffers(1, &depth_);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels_.width(), pixels_.height());
    gl.glGenFramebuffers(1, &framebuffer_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        raise(ErrorKind::PlatformFailure, "no usable render driver");

    // A new image is black.
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.glClearDepthf(1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void IDirect3DRMDevice2::makeCurrent() {
    if (!window_) raise(ErrorKind::PlatformFailure, "the device's window is gone");
    // Skips the switch when this context is already current on this window.
    if (QOpenGLContext::currentContext() == context_.get() && context_->surface() == window_.data()) return;
    if (!context_->makeCurrent(window_)) raise(ErrorKind::PlatformFailure, "the device cannot draw on its window");
}

// After a change of pixel density the image starts again in black, so what was drawn before is
// gone. Call this before framebufferRect, which uses the ratio set here.
void IDirect3DRMDevice2::beginDrawing() {
    makeCurrent();
    // The window went to a screen of another pixel density.
    if (window_->devicePixelRatio() != pixelRatio_) createImage();
    gl_->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Edges are rounded, not sizes, so neighbouring rectangles meet without gap or overlap. At a ratio
// of 1.25, columns 1 and 2 become 1 to 3 and 3 to 4. The vertical axis is flipped: in an image 125
// framebuffer pixels high, the top 10 image rows become y 112, height 13.
QRect IDirect3DRMDevice2::framebufferRect(const QRect& imageRect) const {
    const int left = toPixels(imageRect.x()), right = toPixels(imageRect.x() + imageRect.width());
    const int top = toPixels(imageRect.y()), bottom = toPixels(imageRect.y() + imageRect.height());
    return QRect(left, pixels_.height() - bottom, right - left, bottom - top);
}

QRect IDirect3DRMDevice2::visibleRect() const {
    if (!window_) return {};
    // An 800 x 600 image in a 640 x 700 window gives 640 x 600.
    return QRect(0, 0, width_, height_).intersected(QRect(0, 0, window_->width(), window_->height()));
}

void IDirect3DRMDevice2::Update() {
    makeCurrent();
    if (!window_->isExposed()) return;
    QOpenGLExtraFunctions& gl = *gl_;
    const qreal ratio = window_->devicePixelRatio();
    const QSize target(qRound(window_->width() * ratio), qRound(window_->height() * ratio));
    // Only the area common to image and window is copied, so the blit never scales.
    const int width = std::min(pixels_.width(), target.width());
    const int height = std::min(pixels_.height(), target.height());

    // A scissor rectangle left by earlier drawing would cut off both the clear and the blit.
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context_->defaultFramebufferObject());
    if (width < target.width() || height < target.height()) {
        gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    // The image's top rows to the window's top rows, column 0 to column 0.
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows count from the bottom: with an image 600 high and a window 500 high, rows 100 to 600 go
    // to rows 0 to 500, which drops the bottom of the image.
    gl.glBlitFramebuffer(0, pixels_.height() - height, width, pixels_.height(), 0, target.height() - height, width,
                         target.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    context_->swapBuffers(window_);
    // Binds the image again, so later drawing does not land in the window's own framebuffer.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

QImage IDirect3DRMDevice2::image() {
    beginDrawing();
    QImage image(pixels_, QImage::Format_RGBX8888);
    gl_->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Four bytes per pixel match the QImage format, and rows need no padding at this alignment.
    gl_->glReadPixels(0, 0, pixels_.width(), pixels_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // The framebuffer's first row is the image's bottom one.
    image.mirror();
    image.setDevicePixelRatio(pixelRatio_);
    return image;
}

}  // namespace zk

/*
 * Keeps the device's picture in an offscreen framebuffer and copies it to the window when asked.
 * Clearing and rendering both go through target(), which makes the context current, rebuilds the
 * image if the window's pixel density changed, and sets viewport and scissor. Callers give
 * rectangles in image pixels from the top left, which are turned into framebuffer pixels from the
 * bottom left. A rebuilt image starts black, so the scene has to be drawn again after a density
 * change.
 */
#include "platform/gl/render_driver.h"

#include <algorithm>
#include <cstring>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "platform/gl/scene_renderer.h"
#include "platform/gl/surface_format.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"

namespace zk {

std::unique_ptr<RenderDriver> GlWindowSurface::openDriver(int width, int height) {
    // The QPointer turns null when the window is destroyed, so a surface may outlive its window
    // and raises here.
    if (!window_) raise(ErrorKind::PlatformFailure, "the clipper is bound to no window");
    return std::make_unique<GlRenderDriver>(window_, width, height);
}

GlRenderDriver::GlRenderDriver(QWindow* window, int width, int height)
    : window_(window), width_(width), height_(height) {
    // Surface type and format take effect only when the native window is created; one that exists
    // already is left alone and merely checked below.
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
    // The order matters: format() tells what the driver really gave only after create(), and
    // makeCurrent() comes last because the calls below need the context current.
    if (!context_->create() || context_->isOpenGLES() || context_->format().version() < qMakePair(3, 3) ||
        !context_->makeCurrent(window))
        raise(ErrorKind::PlatformFailure, "no usable render driver");
    gl_ = context_->extraFunctions();
    sceneRenderer_ = std::make_unique<GlSceneRenderer>(*gl_);
    createImage();
}

// The context is not shared, so destroying it frees every buffer, texture and
// framebuffer made in it; nothing needs to be current for that.
GlRenderDriver::~GlRenderDriver() {
    // The renderer draws through functions that belong to the context, so it goes first.
    sceneRenderer_.reset();
    context_.reset();
}

int GlRenderDriver::toPixels(int imagePixels) const { return qRound(imagePixels * pixelRatio_); }

void GlRenderDriver::createImage() {
    QOpenGLExtraFunctions& gl = *gl_;
    if (framebuffer_) {
        gl.glDeleteFramebuffers(1, &framebuffer_);
        gl.glDeleteRenderbuffers(1, &colour_);
        gl.glDeleteRenderbuffers(1, &depth_);
    }
    pixelRatio_ = window_->devicePixelRatio();
    pixels_ = QSize(toPixels(width_), toPixels(height_));
    // Checked before the storage is allocated; the limit applies to framebuffer pixels, so a high
    // pixel density can exceed it where the image's own size would not.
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
    // A clear obeys the scissor box, and target() leaves the scissor test on, so it had to be
    // turned off for a rebuilt image to become black all over.
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDriver::makeCurrent() {
    if (!window_) raise(ErrorKind::PlatformFailure, "the device's window is gone");
    // The surface is compared as well as the context, since a context can be current on a
    // different surface.
    if (QOpenGLContext::currentContext() == context_.get() && context_->surface() == window_.data()) return;
    if (!context_->makeCurrent(window_)) raise(ErrorKind::PlatformFailure, "the device cannot draw on its window");
}

void GlRenderDriver::beginDrawing() {
    makeCurrent();
    // The window went to a screen of another pixel density.
    if (window_->devicePixelRatio() != pixelRatio_) createImage();
    // Bound after the density check, because createImage() replaces the framebuffer and its name.
    gl_->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

QRect GlRenderDriver::framebufferRect(const QRect& imageRect) const {
    // Edges are rounded, not sizes, so that neighbouring rectangles meet without gap or overlap.
    // At a ratio of 1.5, columns 0 and 1 become 0 to 2 and 2 to 3; rounding each width would give
    // 2 + 2 pixels for a span of 3.
    const int left = toPixels(imageRect.x()), right = toPixels(imageRect.x() + imageRect.width());
    const int top = toPixels(imageRect.y()), bottom = toPixels(imageRect.y() + imageRect.height());
    // Turned upside down: in an image 480 pixels high at ratio 1, a rectangle from row 10 to row
    // 110 starts 370 rows above the bottom.
    return QRect(left, pixels_.height() - bottom, right - left, bottom - top);
}

QRect GlRenderDriver::visibleRect() const {
    if (!window_) return {};
    return QRect(0, 0, width_, height_).intersected(QRect(0, 0, window_->width(), window_->height()));
}

void GlRenderDriver::target(const ImageRect& imageRect) {
    beginDrawing();
    QOpenGLExtraFunctions& gl = *gl_;
    const QRect rect(imageRect.x, imageRect.y, imageRect.width, imageRect.height);
    const QRect viewport = framebufferRect(rect);
    gl.glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    // The projection still covers the whole rectangle; the scissor only spares
    // the pixels that the window cuts off.
    const QRect shown = framebufferRect(rect.intersected(visibleRect()));
    gl.glEnable(GL_SCISSOR_TEST);
    // OpenGL rejects a negative size and would keep the previous box; a size of 0 lets nothing be
    // drawn.
    gl.glScissor(shown.x(), shown.y(), std::max(shown.width(), 0), std::max(shown.height(), 0));
}

void GlRenderDriver::clear(const ImageRect& rect, uint32_t colour) {
    target(rect);
    QOpenGLExtraFunctions& gl = *gl_;
    // A clear of the whole image clears all of it, parts cut off included:
    // drivers clear a whole buffer at once, while a scissored part is filled
    // pixel by pixel, which costs far more (Mesa's llvmpipe).
    if (rect.x == 0 && rect.y == 0 && rect.width == width_ && rect.height == height_) gl.glDisable(GL_SCISSOR_TEST);
    // The colour is read as 0xRRGGBB and its top byte is ignored: 0xff8000 gives 1.0, about 0.502
    // and 0.0.
    gl.glClearColor(float((colour >> 16) & 0xff) / 255.0f, float((colour >> 8) & 0xff) / 255.0f,
                    float(colour & 0xff) / 255.0f, 1.0f);
    gl.glClearDepthf(1.0f);
    // The depth part obeys the depth mask, so drawing code has to leave the mask on, as
    // GlOverlayRenderer::draw() does.
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDriver::render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera,
                            const glm::mat4& projection, const ImageRect& rect, bool depthTest) {
    target(rect);
    // Set either way on each call, because the state outlasts the call. With the test off, OpenGL
    // writes no depth either.
    if (depthTest)
        gl_->glEnable(GL_DEPTH_TEST);
    else
        gl_->glDisable(GL_DEPTH_TEST);
    sceneRenderer_->draw(scene, camera, projection);
}

void GlRenderDriver::present() {
    makeCurrent();
    if (!window_->isExposed()) return;
    QOpenGLExtraFunctions& gl = *gl_;
    const qreal ratio = window_->devicePixelRatio();
    const QSize target(qRound(window_->width() * ratio), qRound(window_->height() * ratio));
    // The image and the window can differ in size, so only the part both have is copied, pixel for
    // pixel and unscaled.
    const int width = std::min(pixels_.width(), target.width());
    const int height = std::min(pixels_.height(), target.height());

    // The scissor left on by target() would cut both the clear and the copy.
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context_->defaultFramebufferObject());
    if (width < target.width() || height < target.height()) {
        gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    // The image's top rows to the window's top rows, column 0 to column 0.
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows count from the bottom on both sides: with an image 480 high and a window 400 high,
    // image rows 80 to 480 go to window rows 0 to 400, and the image's bottom 80 are left out.
    gl.glBlitFramebuffer(0, pixels_.height() - height, width, pixels_.height(), 0, target.height() - height, width,
                         target.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    context_->swapBuffers(window_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Reads back the whole image at framebuffer size, beyond the window's edge too. If the pixel
// density has just changed, beginDrawing() has rebuilt the image and the result is black.
Image GlRenderDriver::image() {
    beginDrawing();
    Image image;
    image.width = pixels_.width();
    image.height = pixels_.height();
    image.pixelRatio = pixelRatio_;
    const auto rowBytes = std::size_t(image.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * std::size_t(image.height));
    // Rows of four-byte pixels are multiples of 4 already, so this alignment adds no padding and
    // rowBytes holds.
    gl_->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_->glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // The framebuffer's first row is the image's bottom one.
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[rowBytes * std::size_t(y)], &bottomUp[rowBytes * std::size_t(image.height - 1 - y)],
                    rowBytes);
    return image;
}

}  // namespace zk

#include "platform/gl/gl_render_driver.h"

#include <algorithm>
#include <thread>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QScreen>

#include "platform/gl/capturing_driver.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/surface_format.h"
#include "platform/gl/text_renderer.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"

namespace zk {

std::unique_ptr<RenderDriver> GlWindowSurface::openDriver(int width, int height) {
    if (!window_) raise(ErrorKind::PlatformFailure, errortext("errors", "the clipper is bound to no window"));
    if (capture_ == FrameCapture::on)
        return std::make_unique<CapturingGlRenderDriver>(window_, width, height, picture_);
    return std::make_unique<GlRenderDriver>(window_, width, height, picture_);
}

GlRenderDriver::GlRenderDriver(QWindow* window, int width, int height, QSize picture)
    : window_(window),
      width_(width),
      height_(height),
      picture_(picture),
      pacer_(window->screen() ? window->screen()->refreshRate() : 0.0) {
    if (!window->handle()) {
        window->setSurfaceType(QSurface::OpenGLSurface);
        window->setFormat(glSurfaceFormat());
        window->create();
    }
    if (window->surfaceType() != QSurface::OpenGLSurface)
        raise(ErrorKind::PlatformFailure, errortext("errors", "the window cannot show OpenGL drawing"));

    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(glSurfaceFormat());
    context_->setScreen(window->screen());
    if (!context_->create() || context_->isOpenGLES() || context_->format().version() < qMakePair(3, 3) ||
        !context_->makeCurrent(window))
        raise(ErrorKind::PlatformFailure, errortext("errors", "no usable render driver"));
    // The scene is drawn with a depth test into the window's own buffers.
    if (window->format().depthBufferSize() < 16)
        raise(ErrorKind::PlatformFailure, errortext("errors", "no usable render driver"));
    gl_ = context_->extraFunctions();
    pixelRatio_ = window->devicePixelRatio();
    GLint largest[2] = {0, 0};
    gl_->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    if (toPixels(width_) > largest[0] || toPixels(height_) > largest[1])
        raise(ErrorKind::PlatformFailure, errortext("errors", "the render driver cannot draw an image that large"));
    sceneRenderer_ = std::make_unique<GlSceneRenderer>(*gl_);
    textRenderer_ = std::make_unique<GlTextRenderer>(*gl_);
}

// The context is not shared, so destroying it frees every buffer and texture
// made in it; nothing needs to be current for that.
GlRenderDriver::~GlRenderDriver() {
    textRenderer_.reset();
    sceneRenderer_.reset();
    context_.reset();
}

int GlRenderDriver::toPixels(int imagePixels) const { return qRound(imagePixels * pixelRatio_ * fit().scale); }

QSize GlRenderDriver::pictureSize() const { return picture_.isEmpty() ? window_->size() : picture_; }

PictureFit GlRenderDriver::fit() const { return fitPicture(picture_, window_->size()); }

void GlRenderDriver::makeCurrent() {
    if (!window_) raise(ErrorKind::PlatformFailure, errortext("errors", "the device's window is gone"));
    if (QOpenGLContext::currentContext() == context_.get() && context_->surface() == window_.data()) return;
    if (!context_->makeCurrent(window_))
        raise(ErrorKind::PlatformFailure, errortext("errors", "the device cannot draw on its window"));
}

void GlRenderDriver::beginDrawing() {
    makeCurrent();
    // The window went to a screen of another pixel density.
    pixelRatio_ = window_->devicePixelRatio();
}

QSize GlRenderDriver::framebufferSize() const {
    const qreal ratio = window_->devicePixelRatio();
    return QSize(qRound(window_->width() * ratio), qRound(window_->height() * ratio));
}

QRect GlRenderDriver::framebufferRect(const QRect& imageRect) const {
    const QPointF offset = fit().offset * pixelRatio_;
    const int x = qRound(offset.x()), y = qRound(offset.y());
    const int left = x + toPixels(imageRect.x()), right = x + toPixels(imageRect.x() + imageRect.width());
    const int top = y + toPixels(imageRect.y()), bottom = y + toPixels(imageRect.y() + imageRect.height());
    return QRect(left, framebufferSize().height() - bottom, right - left, bottom - top);
}

QRect GlRenderDriver::visibleRect() const {
    if (!window_) return {};
    return QRect(0, 0, width_, height_).intersected(QRect(QPoint(0, 0), pictureSize()));
}

void GlRenderDriver::setViewportAndScissor(const ImageRect& imageRect) {
    beginDrawing();
    QOpenGLExtraFunctions& gl = *gl_;
    const QRect rect(imageRect.x, imageRect.y, imageRect.width, imageRect.height);
    // The projection covers the whole rectangle, past the window's edges; the
    // scissor keeps to the pixels that the window has.
    const QRect viewport = framebufferRect(rect);
    gl.glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    const QRect shown = framebufferRect(rect.intersected(visibleRect()));
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(shown.x(), shown.y(), std::max(shown.width(), 0), std::max(shown.height(), 0));
}

void GlRenderDriver::clear(const ImageRect& rect, uint32_t colour) {
    setViewportAndScissor(rect);
    QOpenGLExtraFunctions& gl = *gl_;
    // A clear that covers the whole window clears the whole buffer at once:
    // a scissored part is filled pixel by pixel, which costs far more (Mesa's
    // llvmpipe).
    const QRect covered = QRect(rect.x, rect.y, rect.width, rect.height).intersected(visibleRect());
    if (covered.size() == window_->size()) gl.glDisable(GL_SCISSOR_TEST);
    gl.glClearColor(float((colour >> 16) & 0xff) / 255.0f, float((colour >> 8) & 0xff) / 255.0f,
                    float(colour & 0xff) / 255.0f, 1.0f);
    gl.glClearDepthf(1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDriver::render(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection,
                            const ImageRect& rect, bool depthTest) {
    setViewportAndScissor(rect);
    if (depthTest)
        gl_->glEnable(GL_DEPTH_TEST);
    else
        gl_->glDisable(GL_DEPTH_TEST);
    sceneRenderer_->draw(scene, camera, projection);
    drawText(scene.overlay().text, rect);
}

// Over the part of rect that the window shows, in the window's pixels.
void GlRenderDriver::drawText(const ScreenText& text, const ImageRect& imageRect) {
    const QRect shown = QRect(imageRect.x, imageRect.y, imageRect.width, imageRect.height).intersected(visibleRect());
    if (shown.isEmpty()) return;
    const QRect pixels = framebufferRect(shown);
    gl_->glViewport(pixels.x(), pixels.y(), pixels.width(), pixels.height());
    textRenderer_->draw(text, pixels.size(), pixelRatio_);
}

void GlRenderDriver::present() {
    makeCurrent();
    // Nothing is shown; a paced loop rests all the same.
    if (!window_->isExposed()) {
        if (paced_) std::this_thread::sleep_for(pacer_.period());
        return;
    }
    QOpenGLExtraFunctions& gl = *gl_;
    // Beside and below what the window shows of the image, black: a client
    // area larger than the image, or the bars beside a picture fitted into a
    // window of other proportions (full screen).
    const QSize target = framebufferSize();
    const QRect shown = framebufferRect(visibleRect()).intersected(QRect(QPoint(0, 0), target));
    if (shown != QRect(QPoint(0, 0), target)) {
        gl.glEnable(GL_SCISSOR_TEST);
        gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        const QRect bars[] = {
            QRect(0, 0, shown.left(), target.height()),
            QRect(shown.right() + 1, 0, target.width() - shown.right() - 1, target.height()),
            QRect(shown.left(), 0, shown.width(), shown.top()),
            QRect(shown.left(), shown.bottom() + 1, shown.width(), target.height() - shown.bottom() - 1),
        };
        for (const QRect& bar : bars) {
            if (bar.isEmpty()) continue;
            gl.glScissor(bar.x(), bar.y(), bar.width(), bar.height());
            gl.glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    if (paced_) pacer_.waitForTheFrame();
    context_->swapBuffers(window_);
    if (paced_) pacer_.presented();
}

void GlRenderDriver::setPaced(bool paced) {
    if (paced == paced_) return;
    paced_ = paced;
    makeCurrent();
    swapInterval(paced ? 1 : 0);
}

// The window's format asks for a swap interval of 1, which Qt sets when the
// context is first made current on it; changing it afterwards needs the
// platform's own call (GLX_MESA_swap_control on X11 with Mesa). Where there is
// none, an unpaced driver still never waits itself.
void GlRenderDriver::swapInterval(int interval) {
    using SwapIntervalMesa = int (*)(unsigned int);
    if (auto set = reinterpret_cast<SwapIntervalMesa>(context_->getProcAddress("glXSwapIntervalMESA")))
        set(unsigned(interval));
}

}  // namespace zk

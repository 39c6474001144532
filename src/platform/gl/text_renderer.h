#pragma once
// Draws the text over the picture (platform/scene/screen_text.h) into an area
// of the window's framebuffer: the captions along its top edge, each on a dark
// box that keeps it legible on any background, and the panel in its middle.
// Text is rasterised by Qt at the window's pixel ratio, so it is as sharp as
// the screen, and kept as a texture for as long as it is drawn: a caption that
// stays or fades costs no new rasterising. The device's context must be
// current.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <QImage>
#include <QOpenGLExtraFunctions>
#include <QSize>

#include "platform/scene/screen_text.h"

namespace zk {

class GlTextRenderer {
public:
    // Raises "no usable render driver" when the driver cannot build the shader.
    explicit GlTextRenderer(QOpenGLExtraFunctions& gl);
    // Frees nothing: the device's context is destroyed with everything in it.
    ~GlTextRenderer() = default;
    GlTextRenderer(const GlTextRenderer&) = delete;
    GlTextRenderer& operator=(const GlTextRenderer&) = delete;

    // Draws text over the current viewport, which is area pixels of the
    // framebuffer showing area / pixelRatio logical pixels. Leaves the depth
    // test off and blending as the scene sets it.
    void draw(const ScreenText& text, QSize area, qreal pixelRatio);

    // How many pictures of text are kept, and how many were rasterised so far.
    std::size_t kept() const { return pictures_.size(); }
    uint64_t rasterised() const { return rasterised_; }

private:
    struct Picture {
        GLuint texture = 0;
        QSize pixels;
        uint64_t drawnInFrame = 0;
    };
    // The picture of key, rasterised by paint the first time it is asked for.
    template <typename Paint>
    const Picture& picture(const std::string& key, Paint&& paint);
    // picture at x, y, as wide as it is unless width says otherwise.
    void blit(const Picture& picture, int x, int y, float opacity, int width = 0);
    // Lets go of the pictures no frame has drawn for a while.
    void forgetUnused();

    QOpenGLExtraFunctions& gl_;
    GLuint program_ = 0;
    GLuint squareArray_ = 0, squareBuffer_ = 0;
    struct {
        GLint area, origin, size, opacity;
    } uniforms_{};
    QSize area_;

    std::unordered_map<std::string, Picture> pictures_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
};

}  // namespace zk

#include "platform/gl/text_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/gl/program.h"
#include "platform/gl/text_pictures.h"
#include "platform/gl/text_shaders.h"

namespace zk {

namespace {

// Space between the captions and the edges of the area, and between two
// captions of a column, in logical pixels.
constexpr int kCaptionMargin = 10;
constexpr int kCaptionGap = 4;
// The widest a caption gets, in logical pixels, however wide the window.
constexpr int kCaptionWidest = 600;
// A picture no frame has drawn for this many frames is let go; a caption
// that comes back after that is rasterised again.
constexpr uint64_t kUnusedFrames = 300;

// The key a picture is kept under: what it shows and how it is laid out.
std::string keyOf(char kind, int width, int height, qreal ratio) {
    return std::string(1, kind) + std::to_string(width) + "x" + std::to_string(height) + "@" +
           std::to_string(std::lround(ratio * 1000)) + "|";
}

}  // namespace

GlTextRenderer::GlTextRenderer(QOpenGLExtraFunctions& gl) : gl_(gl) {
    program_ = buildGlProgram(gl_, kTextVertexShader, kTextFragmentShader);
    const auto at = [&](const char* name) { return gl_.glGetUniformLocation(program_, name); };
    uniforms_ = {at("area"), at("origin"), at("size"), at("opacity")};
    gl_.glUseProgram(program_);
    gl_.glUniform1i(at("picture"), 0);

    const float square[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    buildPointArray(gl_, squareArray_, squareBuffer_, square, sizeof(square));
}

template <typename Paint>
const GlTextRenderer::Picture& GlTextRenderer::picture(const std::string& key, Paint&& paint) {
    Picture& kept = pictures_[key];
    if (kept.texture == 0) {
        const QImage image = paint();
        ++rasterised_;
        gl_.glGenTextures(1, &kept.texture);
        gl_.glBindTexture(GL_TEXTURE_2D, kept.texture);
        // Texel for pixel: nothing is filtered.
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(image.bytesPerLine() / 4));
        gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.constBits());
        gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        kept.pixels = image.size();
    }
    kept.drawnInFrame = frame_;
    return kept;
}

void GlTextRenderer::blit(const Picture& picture, int x, int y, float opacity, int width) {
    gl_.glBindTexture(GL_TEXTURE_2D, picture.texture);
    gl_.glUniform2f(uniforms_.origin, float(x), float(y));
    gl_.glUniform2f(uniforms_.size, float(width > 0 ? width : picture.pixels.width()), float(picture.pixels.height()));
    gl_.glUniform1f(uniforms_.opacity, opacity);
    gl_.glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlTextRenderer::forgetUnused() {
    std::vector<GLuint> gone;
    std::erase_if(pictures_, [&](const auto& entry) {
        if (frame_ - entry.second.drawnInFrame < kUnusedFrames) return false;
        gone.push_back(entry.second.texture);
        return true;
    });
    if (!gone.empty()) gl_.glDeleteTextures(GLsizei(gone.size()), gone.data());
}

void GlTextRenderer::draw(const ScreenText& text, QSize area, qreal pixelRatio) {
    ++frame_;
    if (frame_ % 64 == 0) forgetUnused();
    if (!text.shown || (text.captions.empty() && !text.panel.shown)) return;
    if (area.isEmpty()) return;

    gl_.glUseProgram(program_);
    gl_.glUniform2f(uniforms_.area, float(area.width()), float(area.height()));
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glBindVertexArray(squareArray_);
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Logical pixels to the area's pixels, on whole pixels so that every
    // texel lands on one.
    const auto px = [&](qreal logical) { return int(std::lround(logical * pixelRatio)); };
    const int logicalWidth = int(std::floor(area.width() / pixelRatio));
    const int logicalHeight = int(std::floor(area.height() / pixelRatio));

    // Each column's captions in the order of their rows, top first.
    const int widest = std::clamp(logicalWidth - 2 * kCaptionMargin, 1, kCaptionWidest);
    std::vector<const ScreenCaption*> order;
    for (const ScreenCaption& c : text.captions)
        if (c.opacity > 0.0f && !c.text.empty()) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const ScreenCaption* a, const ScreenCaption* b) { return a->row < b->row; });
    std::array<int, 3> top{};
    top.fill(px(kCaptionMargin));
    // The bottom edge's columns, from their last row up.
    std::array<int, 3> bottom{};
    bottom.fill(area.height() - px(kCaptionMargin));
    const auto place = [&](const ScreenCaption* c) {
        const Picture& p = picture(keyOf('c', widest, 0, pixelRatio) + c->text,
                                   [&] { return captionPicture(c->text, widest, pixelRatio); });
        int x = px(kCaptionMargin);
        if (c->align == CaptionAlign::Centre) x = (area.width() - p.pixels.width()) / 2;
        if (c->align == CaptionAlign::Right) x = area.width() - px(kCaptionMargin) - p.pixels.width();
        if (c->bottom) {
            int& y = bottom[std::size_t(c->align)];
            y -= p.pixels.height();
            blit(p, x, y, std::min(c->opacity, 1.0f));
            y -= px(kCaptionGap);
        } else {
            int& y = top[std::size_t(c->align)];
            if (c->band) {
                // Across the whole width, from the top edge to a margin below it.
                const int height = int(std::ceil((y + p.pixels.height()) / pixelRatio)) + kCaptionMargin;
                const Picture& band =
                    picture(keyOf('b', 1, height, pixelRatio), [&] { return bandPicture(height, pixelRatio); });
                blit(band, 0, 0, std::min(c->opacity, 1.0f), area.width());
            }
            blit(p, x, y, std::min(c->opacity, 1.0f));
            y += p.pixels.height() + px(kCaptionGap);
        }
    };
    for (const ScreenCaption* c : order)
        if (!c->bottom) place(c);
    for (auto c = order.rbegin(); c != order.rend(); ++c)
        if ((*c)->bottom) place(*c);

    if (text.panel.shown) {
        // The room below the captions of the centre column.
        const int captions = int(std::floor(top[std::size_t(CaptionAlign::Centre)] / pixelRatio));
        const QSize room(logicalWidth - 2 * kCaptionMargin, logicalHeight - kCaptionMargin - captions);
        std::string key = keyOf('p', room.width(), room.height(), pixelRatio) + text.panel.title;
        for (const auto& row : text.panel.rows)
            for (const std::string& cell : row) key += '\x1f' + cell;
        const Picture& p = picture(key, [&] { return panelPicture(text.panel, room, pixelRatio); });
        // In the middle, but below the captions of the centre column.
        const int below = top[std::size_t(CaptionAlign::Centre)];
        blit(p, (area.width() - p.pixels.width()) / 2, std::max((area.height() - p.pixels.height()) / 2, below), 1.0f);
    }

    gl_.glBindTexture(GL_TEXTURE_2D, 0);
    gl_.glBindVertexArray(0);
    gl_.glDisable(GL_BLEND);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glEnable(GL_CULL_FACE);
}

}  // namespace zk

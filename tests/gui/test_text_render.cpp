// The text over the picture in a real window under real OpenGL: captions at
// the top of the part of the image that the window shows, texel for pixel at
// the display's own resolution, kept between frames while they hold and fade,
// legible on a white background; the panel of keys in the middle, below the
// captions.

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/gl/text_pictures.h"
#include "platform/gl/text_renderer.h"
#include "platform/runtime/clock.h"
#include "platform/scene/device.h"
#include "test_render_fixture.h"
#include "world/words/captions.h"
#include "world/words/on_screen_help.h"

namespace zk::test {
namespace {

bool isBright(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

// The mean colour of rect of image.
QRgb meanOf(const QImage& image, const QRect& rect) {
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x, ++count) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c), green += qGreen(c), blue += qBlue(c);
        }
    return count == 0 ? 0 : qRgb(int(red / count), int(green / count), int(blue / count));
}

// A picture of text as it shows over black.
QImage overBlack(const QImage& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QImage unscaled = picture;
    unscaled.setDevicePixelRatio(1);
    QPainter(&image).drawImage(0, 0, unscaled);
    return image;
}

// The pixels of image from (left, top) on that are not picture's over black.
int differences(const QImage& image, const QImage& picture, int left, int top) {
    const QImage expected = overBlack(picture);
    int off = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = image.pixel(left + x, top + y);
            off += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))}) > 1;
        }
    return off;
}

class TextRenderTest : public RenderTest {
protected:
    SceneOverlay& overlay() { return game.scene->overlay(); }
    GlTextRenderer& text() { return dynamic_cast<GlRenderDriver&>(game.device->driver()).textRenderer(); }
    qreal ratio() const { return window->devicePixelRatio(); }
    int px(int logical) const { return int(std::lround(logical * ratio())); }
};

// Run again with QT_SCALE_FACTOR=2: there the caption has twice the pixels
// each way, rasterised for them.
TEST_F(TextRenderTest, ACaptionStandsAtTheTopOfTheShownPartTexelForPixelAlsoAtHighDensity) {
    createTarget();
    const std::string words = "Shadow off";
    showcaption(game.clock, overlay(), kSwitchRow, words);
    const QImage image = drawFrame();
    saveScreenshot(image, ratio() > 1.5 ? "text_caption@2x" : "text_caption");

    // Centred on the 643 pixels the window shows, not on the 800 of the image.
    const QImage picture = captionPicture(words, 600, ratio());
    const int left = (px(643) - picture.width()) / 2, top = px(10);
    EXPECT_GT(areaWhere(overBlack(picture), isBright).count, 40 * ratio() * ratio());
    EXPECT_EQ(differences(image, picture, left, top), 0) << "pixels of the caption that are not its picture's";
    // Nothing else is drawn.
    const int lit = litArea(overBlack(picture)).count;
    EXPECT_EQ(litArea(image).count, lit);

    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    EXPECT_EQ(litArea(grabWindow()).count, lit);
}

TEST_F(TextRenderTest, AFadingCaptionIsRasterisedOnceAndGoesWhenItHasFaded) {
    uint32_t now = 1000;
    game.clock.setSource([&now] { return now; });
    createTarget();
    showcaption(game.clock, overlay(), kSwitchRow, "Floor off", 200, CaptionAlign::Centre, 400);
    std::vector<int> brightest;
    for (int frame = 0; frame < 40; ++frame) {
        fadecaptions(game.clock, overlay());
        const QImage image = drawFrame();
        int most = 0;
        for (int y = 0; y < px(60); ++y)
            for (int x = 0; x < px(643); ++x) most = std::max(most, qRed(image.pixel(x, y)));
        brightest.push_back(most);
        now += 20;
    }
    game.clock.setSource({});
    EXPECT_EQ(text().rasterised(), 1u);
    EXPECT_GT(brightest.front(), 240);
    // Solid for 200 ms, then dimmer frame by frame, then gone.
    EXPECT_EQ(brightest[10], brightest.front());
    EXPECT_LT(brightest[20], brightest[15]);
    EXPECT_LT(brightest[25], brightest[20]);
    EXPECT_EQ(brightest.back(), 0);
    EXPECT_TRUE(overlay().text.captions.empty());
}

TEST_F(TextRenderTest, ACaptionIsLegibleOnAWhiteBackground) {
    // A glowing white wall fills the view.
    place(squareMesh(5000.0f, glowing({1, 1, 1})), 0, 0, 500);
    createTarget();
    showcaption(game.clock, overlay(), kHintRow, "First steps: walk up to the grass block");
    const QImage image = drawFrame();
    saveScreenshot(image, "text_on_white");
    const QRect band(0, px(10), px(643), px(24));
    // The box darkens the wall behind the words, which stay white.
    const auto dark = areaWhere(image.copy(band), [](QRgb c) { return qRed(c) < 90; }).count;
    const auto white = areaWhere(image.copy(band), isBright).count;
    EXPECT_GT(dark, band.width() * band.height() / 4);
    EXPECT_GT(white, 100 * ratio() * ratio());
}

// The level's hint stands on a band across the whole width: beside its box,
// where a caption without one leaves the white wall as it is, the band
// darkens it from the top edge down to below the caption.
TEST_F(TextRenderTest, ACaptionOnABandDarkensTheWholeWidthAboveAndBesideIt) {
    place(squareMesh(5000.0f, glowing({1, 1, 1})), 0, 0, 500);
    createTarget();
    const QRect corner(px(2), px(2), px(20), px(20));  // far left of a short caption's box
    showcaption(game.clock, overlay(), kHintRow, "A hint");
    const QImage plain = drawFrame();
    EXPECT_GT(qRed(meanOf(plain, corner)), 240);
    showcaption(game.clock, overlay(), kHintRow, "A hint").band = true;
    const QImage banded = drawFrame();
    saveScreenshot(banded, "text_hint_on_a_band");
    const QImage box = captionPicture("A hint", 600, ratio());
    const int below = px(10) + box.height();
    EXPECT_LT(qRed(meanOf(banded, corner)), 140);
    EXPECT_LT(qRed(meanOf(banded, QRect(px(620), below - px(4), px(20), px(4)))), 140);    // right edge, to below it
    EXPECT_GT(qRed(meanOf(banded, QRect(px(300), below + px(30), px(20), px(20)))), 240);  // well below: the wall
    // The words on it stay white (their soft edges a little darker).
    const QRect words((px(643) - box.width()) / 2, px(10), box.width(), box.height());
    EXPECT_GT(areaWhere(banded.copy(words), isBright).count, areaWhere(plain.copy(words), isBright).count * 7 / 10);
}

TEST_F(TextRenderTest, ThePanelOfKeysStandsBelowTheCaptionsInsideTheShownPart) {
    createTarget();
    showcaption(game.clock, overlay(), kHintRow, "A hint");
    showcaption(game.clock, overlay(), kKeysRow, "F1 keys");
    fillhelppanel(game.toolkit(), overlay().text.panel);
    overlay().text.panel.shown = true;
    const QImage image = drawFrame();
    saveScreenshot(image, ratio() > 1.5 ? "text_panel@2x" : "text_panel");

    const QImage hint = captionPicture("A hint", 600, ratio()), keys = captionPicture("F1 keys", 600, ratio());
    const int captionsBottom = px(10) + hint.height() + px(4) + keys.height() + px(4);
    // Laid out for the room below the captions, down to the bottom edge's margin.
    const QImage panel =
        panelPicture(overlay().text.panel, QSize(623, 586 - 10 - int(std::floor(captionsBottom / ratio()))), ratio());
    const int left = (px(643) - panel.width()) / 2;
    const int top = std::max((px(586) - panel.height()) / 2, captionsBottom);
    EXPECT_EQ(differences(image, hint, (px(643) - hint.width()) / 2, px(10)), 0);
    EXPECT_EQ(differences(image, panel, left, top), 0) << "pixels of the panel that are not its picture's";
    // All of it in the part of the image that the window shows.
    EXPECT_GE(left, 0);
    EXPECT_LE(left + panel.width(), px(643));
    EXPECT_LE(top + panel.height(), px(586));
    // A row for every key: far more words than the captions have.
    EXPECT_GT(areaWhere(image, isBright).count, areaWhere(overBlack(hint), isBright).count * 20);

    // Drawn again, nothing is painted anew: the two captions and the panel.
    drawFrame();
    EXPECT_EQ(text().rasterised(), 3u);

    overlay().text.panel.shown = false;
    const QImage without = drawFrame();
    EXPECT_EQ(litArea(without).count, litArea(overBlack(hint)).count + litArea(overBlack(keys)).count);
}

}  // namespace
}  // namespace zk::test

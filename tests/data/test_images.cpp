// The block textures and the title picture, as the game and launcher load them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "game/block_types.h"

namespace zk::test {
namespace {

std::string gameFile(const std::string& name) { return std::string(ZEFFIK_GAME_DIR) + "/" + name; }

// Bits per pixel from a BMP file's own header (the 16-bit field at byte 28).
int bmpBitsPerPixel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 30> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A file shorter than 30 bytes sets the stream's fail state. The 0 returned then is no valid
    // depth, so the depth check in the texture test fails on it.
    if (!in || head[0] != 'B' || head[1] != 'M') return 0;
    // The field is little-endian: bytes 24 and 0 give 24.
    return head[28] | (head[29] << 8);
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean meanColour(const QImage& image) {
    Mean m;
    // One common format lets palettised and 24-bit pictures be read alike. A picture that failed
    // to load has no pixels, so the division below gives NaN and the colour comparisons in the
    // tests fail.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            m.r += qRed(c);
            m.g += qGreen(c);
            m.b += qBlue(c);
        }
    const double n = double(rgb.width()) * rgb.height();
    return {m.r / n, m.g / n, m.b / n};
}

// Share of the picture's pixels close to colour.
double shareNear(const QImage& image, QColor colour, int tolerance) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    long near = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            // Each channel is held to the tolerance separately. With 40 around (255, 214, 0), red
            // from 215, green from 174 to 254 and blue up to 40 count as near.
            if (std::abs(qRed(c) - colour.red()) <= tolerance && std::abs(qGreen(c) - colour.green()) <= tolerance &&
                std::abs(qBlue(c) - colour.blue()) <= tolerance)
                ++near;
        }
    return double(near) / (double(rgb.width()) * rgb.height());
}

QImage loadTexture(int slot) { return QImage(QString::fromStdString(gameFile(blocktexturefile(slot)))); }

class Texture : public testing::TestWithParam<int> {};

TEST_P(Texture, IsASquareBmpOfAPowerOfTwo) {
    const std::string path = gameFile("txt" + std::to_string(GetParam()) + ".bmp");
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), image.height());
    EXPECT_GE(image.width(), 64);
    EXPECT_LE(image.width(), 256);
    // A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is 64.
    // Zero would pass as well, but the lower limit of 64 rules it out.
    EXPECT_EQ(image.width() & (image.width() - 1), 0);
    const int bits = bmpBitsPerPixel(path);
    EXPECT_TRUE(bits == 8 || bits == 24) << bits << " bits per pixel";
}

// Range leaves out its end, so the + 1 brings in the last block type.
INSTANTIATE_TEST_SUITE_P(Slots, Texture, testing::Range(int(kFirstTexturedType), kLastBlockType + 1));

TEST(Textures, OneIsPalettisedWithEightBits) {
    int palettised = 0;
    for (int slot = kFirstTexturedType; slot <= kLastBlockType; ++slot) {
        // Textures of another depth are passed over here; the count after the loop makes sure at
        // least one was really checked.
        if (bmpBitsPerPixel(gameFile(blocktexturefile(slot))) != 8) continue;
        const QImage image = loadTexture(slot);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 256);
        ++palettised;
    }
    EXPECT_GE(palettised, 1);
}

TEST(Textures, LookDifferentFromEachOther) {
    // Indexed by slot number, so the entries below the first textured type stay zero and are not
    // compared.
    Mean m[kLastBlockType + 1];
    for (int slot = kFirstTexturedType; slot <= kLastBlockType; ++slot) m[slot] = meanColour(loadTexture(slot));
    for (int a = kFirstTexturedType; a <= kLastBlockType; ++a)
        for (int b = a + 1; b <= kLastBlockType; ++b) {
            // The straight-line distance between two mean colours: differences of 30, 30 and 0
            // give about 42.4 and just pass.
            const double d = std::hypot(m[a].r - m[b].r, m[a].g - m[b].g, m[a].b - m[b].b);
            EXPECT_GT(d, 40) << "txt" << a << " and txt" << b << " have nearly the same colour";
        }
}

TEST(Textures, RadioactiveBlockIsRedWithABlackAndYellowSign) {
    const QImage image = loadTexture(2);
    const Mean m = meanColour(image);
    // Ratios rather than fixed levels, so the picture may be darker or lighter as long as red
    // dominates: a mean green of 100 needs a red above 140.
    EXPECT_GT(m.r, 1.4 * m.g);
    EXPECT_GT(m.r, 2 * m.b);
    EXPECT_GT(shareNear(image, QColor(255, 214, 0), 40), 0.1);  // yellow
    EXPECT_GT(shareNear(image, QColor(20, 16, 10), 40), 0.1);   // black
}

TEST(Textures, WinBlockIsGold) {
    const Mean m = meanColour(loadTexture(4));
    EXPECT_GT(m.r, 170);
    EXPECT_GT(m.g, 120);
    // Little blue beside the green is what keeps the colour from being a pale grey or white: a
    // green of 150 allows a blue below 90.
    EXPECT_LT(m.b, 0.6 * m.g);
}

TEST(TitlePicture, IsAJpegOf249By180Pixels) {
    QImageReader reader(QString::fromStdString(gameFile("title.jpg")));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), 249);
    EXPECT_EQ(image.height(), 180);
}

}  // namespace
}  // namespace zk::test

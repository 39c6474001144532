// Textures read from BMP files, 24-bit and 8-bit palettised, written for the
// test by QImage; anything that is not a BMP is refused.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "../qimage_of.h"
#include "model_test_support.h"
#include "platform/scene/texture.h"

namespace zk::test {
namespace {

// Each test gets its own fixture and so its own temporary folder, which is removed with its files
// when the test ends. File names can therefore repeat between tests.
class TextureFiles : public ::testing::Test {
protected:
    // Only puts the name together; no file is created, which the missing-file test relies on.
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

    // Bits per pixel as the BMP header gives them.
    static int bmpBits(const std::string& file) {
        QFile f(QString::fromStdString(file));
        // -1 stands for a file that cannot be opened or is too short; it matches no real depth, so
        // the caller's ASSERT_EQ fails.
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray header = f.read(30);
        // The depth is a little-endian 16-bit value at offset 28: bytes 24 and 0 give 24 | 0 << 8
        // = 24. The casts keep a byte above 127 from turning negative where char is signed.
        return header.size() < 30 ? -1 : uint8_t(header[28]) | uint8_t(header[29]) << 8;
    }

    // Returns void because ASSERT_TRUE needs that; a failed open ends this helper but not the
    // calling test. The file is flushed and closed when f goes out of scope, so it can be read
    // right after the call.
    void writeBytes(const std::string& file, const QByteArray& bytes) const {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(TextureFiles, Reads24BitBmpTopRowFirst) {
    // Three pixels of 3 bytes make 9, which BMP pads to 12, and the format stores blue first and
    // usually the bottom row first. Six different colours show a mistake in any of these.
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(1, 0, QColor(0, 255, 0));
    picture.setPixelColor(2, 0, QColor(0, 0, 255));
    picture.setPixelColor(0, 1, QColor(10, 20, 30));
    picture.setPixelColor(1, 1, QColor(40, 50, 60));
    picture.setPixelColor(2, 1, QColor(70, 80, 90));
    const std::string file = path("txt1.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "BMP"));
    // Makes sure QImage really wrote the depth this test is about.
    ASSERT_EQ(bmpBits(file), 24);

    IDirect3DRMTexture texture(file);
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(qimageOf(texture.image()).format(), QImage::Format_RGBA8888);
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(2, 0), QColor(0, 0, 255));
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(1, 1), QColor(40, 50, 60));
    // RGBA8888 keeps the bytes in that order, alpha opaque.
    const uint8_t* top = texture.image().rgba.data();
    // At 4 bytes per pixel, bytes 4 to 7 are the second pixel of the top row, the green one: 0,
    // 255, 0, 255.
    EXPECT_EQ(top[4], 0);
    EXPECT_EQ(top[5], 255);
    EXPECT_EQ(top[6], 0);
    EXPECT_EQ(top[7], 255);
}

TEST_F(TextureFiles, Reads8BitPalettisedBmp) {
    QImage picture(4, 2, QImage::Format_Indexed8);
    // More than 16 colours, so the file takes a byte per pixel.
    QList<QRgb> palette{qRgb(200, 100, 50), qRgb(0, 0, 0), qRgb(1, 2, 3)};
    while (palette.size() < 20) palette.push_back(qRgb(int(palette.size()) * 10, 0, 0));
    // Entries 3 to 19 are filler from (30,0,0) to (190,0,0). The table is set before the pixels
    // because setPixel takes an index into it here, not a colour.
    picture.setColorTable(palette);
    // Everything starts as entry 1, black; two opposite corners then get entries 0 and 2, so a
    // flipped image would be noticed.
    picture.fill(1);
    picture.setPixel(0, 0, 0);
    picture.setPixel(3, 1, 2);
    const std::string file = path("txt2.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "BMP"));
    ASSERT_EQ(bmpBits(file), 8);

    IDirect3DRMTexture texture(file);
    EXPECT_EQ(qimageOf(texture.image()).format(), QImage::Format_RGBA8888);
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(0, 0), QColor(200, 100, 50));
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(1, 0), QColor(0, 0, 0));
    EXPECT_EQ(qimageOf(texture.image()).pixelColor(3, 1), QColor(1, 2, 3));
}

TEST_F(TextureFiles, MissingFileIsFileNotFoundNamingIt) {
    const std::string file = path("txt9.bmp");
    EXPECT_TRUE(raises([&] { IDirect3DRMTexture texture(file); }, ErrorKind::FileNotFound, {file}));
}

// The content decides: a PNG named .bmp is not a BMP.
TEST_F(TextureFiles, PngCalledBmpIsRefused) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string file = path("txt3.bmp");
    // The explicit format argument overrides the suffix, so the file holds PNG data under a .bmp
    // name.
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "PNG"));
    EXPECT_TRUE(raises([&] { IDirect3DRMTexture texture(file); }, ErrorKind::PlatformFailure, {file, "not a BMP"}));
}

TEST_F(TextureFiles, TextIsRefused) {
    const std::string file = path("notes.bmp");
    writeBytes(file, "just some words\n");
    EXPECT_TRUE(raises([&] { IDirect3DRMTexture texture(file); }, ErrorKind::PlatformFailure, {file}));
}

TEST_F(TextureFiles, AFolderIsRefused) {
    // The path exists, so the expected error is NotARegularFile and not FileNotFound.
    const std::string file = folder.path().toStdString();
    EXPECT_TRUE(raises([&] { IDirect3DRMTexture texture(file); }, ErrorKind::NotARegularFile, {file, "folder"}));
}

TEST_F(TextureFiles, TruncatedBmpIsRefused) {
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    const std::string whole = path("whole.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(whole), "BMP"));
    QFile f(QString::fromStdString(whole));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string cut = path("cut.bmp");
    // 40 bytes keep the BMP signature but end before the pixels, which alone need 8 rows of 24
    // bytes, 192 in all.
    writeBytes(cut, f.read(40));
    EXPECT_TRUE(raises([&] { IDirect3DRMTexture texture(cut); }, ErrorKind::PlatformFailure, {cut}));
}

}  // namespace
}  // namespace zk::test

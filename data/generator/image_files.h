#pragma once
// Saving the pictures in the formats the game reads, and the one font they
// are lettered in.

#include <filesystem>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRgb>

namespace zk::datagen {

// A 24-bit BMP.
void saveBmp24(const QImage& image, const std::filesystem::path& path);
// An 8-bit palettised BMP, each pixel the nearest colour of palette (at most 256).
void saveBmp8(const QImage& image, const QList<QRgb>& palette, const std::filesystem::path& path);
// A JPEG at quality 92.
void saveJpeg(const QImage& image, const std::filesystem::path& path);

// DejaVu Sans Bold at pixelSize; throws when the font is not installed, so a
// missing font never slips a different look into the data.
QFont letteringFont(int pixelSize);

}  // namespace zk::datagen

#pragma once
// A texture read from a BMP file, kept as 32-bit RGBA rows, top row first.

#include <string>

#include <QImage>

namespace zk {

class IDirect3DRMTexture {
public:
    // Raises when the file is missing or not a readable BMP.
    explicit IDirect3DRMTexture(const std::string& path);

    const QImage& image() const { return image_; }  // QImage::Format_RGBA8888
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    QImage image_;
};

}  // namespace zk

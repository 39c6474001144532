#pragma once
// A texture read from a BMP file, kept as 32-bit RGBA rows, top row first.

#include <string>

#include "platform/files/image.h"

namespace zk {

class IDirect3DRMTexture {
public:
    // Raises when the file is missing or not a readable BMP.
    explicit IDirect3DRMTexture(const std::string& path);

    const Image& image() const { return image_; }
    // The file it was read from, as messages name it.
    const std::string& path() const { return path_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }

private:
    std::string path_;
    Image image_;
};

}  // namespace zk

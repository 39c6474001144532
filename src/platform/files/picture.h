#pragma once
// Pictures read from files, decoded by Qt's image readers: the launcher's
// JPEG title picture and the blocks' BMP textures.

#include <string>

#include "platform/files/image.h"

namespace zk {

// Raises "File not found" for a missing file and a platform failure for a
// file that is not a picture Qt can read.
Image LoadPicture(const std::string& path);

// A BMP file. The bytes decide, not the name: a PNG called .bmp is refused.
// Raises "File not found" when the file is missing and a platform failure
// when it cannot be read or is not a readable BMP.
Image readBmpFile(const std::string& path);

}  // namespace zk

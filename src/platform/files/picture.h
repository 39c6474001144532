#pragma once
// Pictures read from files, decoded by Qt's image readers: the launcher's
// JPEG title picture and the blocks' BMP textures.

#include <string>

#include "platform/files/image.h"

namespace zk {

// Both read a regular file of at most kMaxPictureFileBytes and raise as
// platform/runtime/data_file.h says when it cannot be opened or read.
//
// A platform failure for a file that is not a picture Qt can read.
Image LoadPicture(const std::string& path);

// A BMP file. The bytes decide, not the name: a PNG called .bmp is refused.
// A platform failure when it is not a readable BMP.
Image readBmpFile(const std::string& path);

}  // namespace zk

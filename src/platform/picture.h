#pragma once
// Pictures loaded from files (JPEG, and whatever else Qt reads).

#include <string>

#include <QPixmap>

namespace zk {

struct Picture {
    QPixmap pixmap;
};

// Raises "File not found" for a missing file and a platform failure for a
// file that is not a picture Qt can read.
Picture LoadPicture(const std::string& path);

}  // namespace zk

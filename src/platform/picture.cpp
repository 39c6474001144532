/*
 * Reads a picture file into a pixmap, telling a path that is no regular file from a file Qt cannot
 * decode.
 */
#include "platform/picture.h"

#include <filesystem>

#include <QImageReader>

#include "platform/errors.h"

namespace zk {

Picture LoadPicture(const std::string& path) {
    // With an error code the check returns false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) raise(ErrorKind::FileNotFound, path);
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        raise(ErrorKind::PlatformFailure, "cannot read the picture " + path + ": " + reader.errorString().toStdString());
    return {QPixmap::fromImage(image)};
}

}  // namespace zk

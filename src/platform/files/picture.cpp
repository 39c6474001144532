#include "platform/files/picture.h"

#include <cstring>
#include <filesystem>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/runtime/errors.h"

namespace zk {

namespace {

Image toImage(const QImage& decoded) {
    const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
    Image image;
    image.width = rgba.width();
    image.height = rgba.height();
    const auto rowBytes = std::size_t(image.width) * 4;
    image.rgba.resize(rowBytes * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[rowBytes * std::size_t(y)], rgba.constScanLine(y), rowBytes);
    return image;
}

}  // namespace

Image LoadPicture(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) raise(ErrorKind::FileNotFound, path);
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        raise(ErrorKind::PlatformFailure, "cannot read the picture " + path + ": " + reader.errorString().toStdString());
    return toImage(image);
}

Image readBmpFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.exists()) raise(ErrorKind::FileNotFound, path);
    if (!info.isFile() || !info.isReadable()) raise(ErrorKind::PlatformFailure, path + ": cannot be read");
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "bmp") raise(ErrorKind::PlatformFailure, path + ": not a BMP picture");
    const QImage image = reader.read();
    if (image.isNull())
        raise(ErrorKind::PlatformFailure, path + ": cannot be read: " + reader.errorString().toStdString());
    return toImage(image);
}

}  // namespace zk

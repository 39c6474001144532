/*
 * Turns picture files into plain RGBA pixels. A path's bytes are loaded whole under a size limit,
 * decoded from memory by QImageReader, then converted and copied out of Qt's image, so the result
 * owns its pixels. The two loaders differ in that one checks the detected format before decoding.
 */
#include "platform/files/picture.h"

#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "platform/runtime/data_file.h"
#include "platform/runtime/errors.h"

namespace zk {

namespace {

// Converted in place where Qt can (a decoded picture is held by nothing else),
// then copied once: rows of four-byte pixels lie end to end in a QImage.
Image toImage(QImage decoded) {
    // This format stores red, green, blue, alpha in that byte order on every machine, which is the
    // order Image promises.
    decoded.convertTo(QImage::Format_RGBA8888);
    Image image;
    image.width = decoded.width();
    image.height = decoded.height();
    const auto rowBytes = std::size_t(image.width) * 4;
    // With rows end to end one copy does: 3 by 2 pixels give rows of 12 bytes and 24 in all. The
    // loop below drops whatever lies between rows otherwise.
    if (std::size_t(decoded.bytesPerLine()) == rowBytes) {
        const uint8_t* bits = decoded.constBits();
        image.rgba.assign(bits, bits + rowBytes * std::size_t(image.height));
        return image;
    }
    image.rgba.resize(rowBytes * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[rowBytes * std::size_t(y)], decoded.constScanLine(y), rowBytes);
    return image;
}

// The picture file's bytes, read as every data file is.
QByteArray fileBytes(const std::string& path) {
    const std::string bytes = readDataFile(path, kMaxPictureFileBytes);
    // This constructor copies the bytes, so the array outlives the local string.
    return loadingFile(path, [&] { return QByteArray(bytes.data(), qsizetype(bytes.size())); });
}

}  // namespace

Image LoadPicture(const std::string& path) {
    QByteArray bytes = fileBytes(path);
    // The buffer refers to bytes rather than copying them, so bytes is declared first and lives
    // until decoding is done.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return loadingFile(path, [&] {
        QImage image = reader.read();
        if (image.isNull())
            raise(ErrorKind::PlatformFailure, errortext("errors", "cannot read the picture %1: %2"), path,
                  reader.errorString().toStdString());
        return toImage(std::move(image));
    });
}

Image readBmpFile(const std::string& path) {
    QByteArray bytes = fileBytes(path);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // An unrecognised format comes back empty and is refused here too, before any pixel is
    // decoded.
    if (reader.format() != "bmp") raise(ErrorKind::PlatformFailure, errortext("errors", "%1: not a BMP picture"), path);
    return loadingFile(path, [&] {
        QImage image = reader.read();
        if (image.isNull())
            raise(ErrorKind::PlatformFailure, errortext("errors", "%1: cannot be read: %2"), path,
                  reader.errorString().toStdString());
        return toImage(std::move(image));
    });
}

}  // namespace zk

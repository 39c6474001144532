#include "platform/texture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/errors.h"

namespace zk {

IDirect3DRMTexture::IDirect3DRMTexture(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) raise(ErrorKind::FileNotFound, path);
    QImageReader reader(file);
    // The bytes decide, not the name: a PNG called .bmp is still refused.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "bmp") raise(ErrorKind::PlatformFailure, path + ": not a BMP picture");
    const QImage image = reader.read();
    if (image.isNull())
        raise(ErrorKind::PlatformFailure, path + ": cannot be read: " + reader.errorString().toStdString());
    image_ = image.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace zk

/*
 * Loads a BMP through Qt, checking the file, then its format, then the decoded picture. A missing
 * file raises FileNotFound, the later failures PlatformFailure.
 */
#include "platform/texture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/errors.h"

namespace zk {

IDirect3DRMTexture::IDirect3DRMTexture(const std::string& path) {
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.exists()) raise(ErrorKind::FileNotFound, path);
    // A directory also exists, so isFile() is what turns it away here.
    if (!info.isFile() || !info.isReadable()) raise(ErrorKind::PlatformFailure, path + ": cannot be read");
    QImageReader reader(file);
    // The bytes decide, not the name: a PNG called .bmp is still refused.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "bmp") raise(ErrorKind::PlatformFailure, path + ": not a BMP picture");
    const QImage image = reader.read();
    if (image.isNull())
        raise(ErrorKind::PlatformFailure, path + ": cannot be read: " + reader.errorString().toStdString());
    // Gives one pixel layout whatever the BMP's own depth.
    image_ = image.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace zk

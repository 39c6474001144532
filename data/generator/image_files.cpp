/*
 * Each saver converts the picture to a fixed pixel format and passes it to one shared helper,
 * which turns a failed write into an exception. The lettering font is likewise checked before it
 * is handed out.
 */
#include "image_files.h"

#include <stdexcept>
#include <string>

#include <QFontInfo>
#include <QString>

namespace zk::datagen {

namespace {

void save(const QImage& image, const std::filesystem::path& path, const char* format, int quality = -1) {
    if (!image.save(QString::fromStdString(path.string()), format, quality))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void saveBmp24(const QImage& image, const std::filesystem::path& path) {
    save(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

// ThresholdDither maps each pixel to its closest palette entry without spreading the error to its
// neighbours, so flat areas stay flat.
void saveBmp8(const QImage& image, const QList<QRgb>& palette, const std::filesystem::path& path) {
    if (palette.isEmpty() || palette.size() > 256) throw std::runtime_error("an 8-bit palette needs 1 to 256 colours");
    save(image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither), path, "BMP");
}

void saveJpeg(const QImage& image, const std::filesystem::path& path) {
    save(image.convertToFormat(QImage::Format_RGB888), path, "JPG", 92);
}

QFont letteringFont(int pixelSize) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    // QFont is only a request: Qt quietly substitutes another family when it has no match, and
    // QFontInfo reports the one really chosen.
    const QString family = QFontInfo(font).family();
    if (!family.contains("DejaVu Sans"))
        throw std::runtime_error("the DejaVu Sans font is missing (found \"" + family.toStdString() +
                                 "\"); install fonts-dejavu-core");
    return font;
}

}  // namespace zk::datagen

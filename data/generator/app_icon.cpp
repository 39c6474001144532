// The game's icon as PNG pictures, one a size of the icon theme, drawn as the
// SVG icon in packaging/ is: a block of the level seen from above and to the
// front, on a dark rounded square, with Zeffik's Z lying on its top face.

#include <stdexcept>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "data_files.h"

namespace zk::datagen {

namespace {

// The sizes the icon theme's hicolor folders have for applications.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The drawing's own units: a square of 64.
constexpr double kDrawingSize = 64.0;

QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x24, 0x33));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    const QPolygonF top = polygon({{32, 14}, {54, 25}, {32, 36}, {10, 25}});
    p.setBrush(QColor(0x7f, 0xd3, 0x4e));
    p.drawPolygon(top);
    p.setBrush(QColor(0x3f, 0x7f, 0x2a));
    p.drawPolygon(polygon({{10, 25}, {32, 36}, {32, 56}, {10, 45}}));
    p.setBrush(QColor(0x2d, 0x5e, 0x1f));
    p.drawPolygon(polygon({{54, 25}, {32, 36}, {32, 56}, {54, 45}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd8, 0xf5, 0xc4), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(top);

    QPainterPath z(QPointF(23, 22));
    z.lineTo(37, 20);
    z.lineTo(27, 29);
    z.lineTo(41, 27);
    p.setPen(QPen(QColor(0xff, 0xd2, 0x3f), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(z);
}

}  // namespace

void writeAppIcons(const std::filesystem::path& folder, const std::string& name) {
    for (const int size : kIconSizes) {
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        {
            QPainter p(&icon);
            p.scale(size / kDrawingSize, size / kDrawingSize);
            paintIcon(p);
        }
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = folder / sizeName / "apps";
        std::filesystem::create_directories(apps);
        const std::filesystem::path file = apps / (name + ".png");
        if (!icon.save(QString::fromStdString(file.string()), "PNG"))
            throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace zk::datagen

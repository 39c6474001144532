// title.jpg: the launcher's title, 249 x 180 pixels: the name over a night
// sky, Zeffik waving from a grass block, and the jump he is about to make
// over a radioactive block up to the WIN block.

#include <cmath>
#include <stdexcept>
#include <string>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "data_files.h"
#include "game/block_types.h"
#include "image_files.h"
#include "random.h"
#include "zeffik_drawing.h"

namespace zk::datagen {

namespace {

constexpr int kWidth = 249;
constexpr int kHeight = 180;

// A cube seen slightly from above and to the right: its front face is the
// block's own texture, the top and side are the same, darker and slanted.
void paintBlock(QPainter& p, const QImage& texture, QRectF front) {
    const double depth = front.width() * 0.32;
    const QPointF lift(depth, -depth * 0.6);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Top face: the texture's top edge at the back, as on the game's blocks.
    const QPointF backLeft = front.topLeft() + lift;
    p.setTransform(QTransform(front.width() / texture.width(), 0, -lift.x() / texture.height(),
                              -lift.y() / texture.height(), backLeft.x(), backLeft.y()));
    p.drawImage(0, 0, texture);
    p.fillRect(texture.rect(), QColor(255, 255, 255, 40));
    // Side face.
    QTransform side(lift.x() / texture.width(), lift.y() / texture.width(), 0, front.height() / texture.height(),
                    front.right(), front.top());
    p.setTransform(side);
    p.drawImage(0, 0, texture);
    p.fillRect(texture.rect(), QColor(0, 0, 0, 110));
    p.resetTransform();
    p.drawImage(front, texture);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(front);
    p.restore();
}

QImage texture(const std::filesystem::path& folder, const std::string& name) {
    QImage img(QString::fromStdString((folder / name).string()));
    if (img.isNull()) throw std::runtime_error("the title needs " + name + " first");
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void writeTitlePicture(const std::filesystem::path& folder) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Night sky with stars.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(14, 18, 70));
    sky.setColorAt(0.7, QColor(70, 40, 120));
    sky.setColorAt(1, QColor(150, 70, 110));
    p.fillRect(img.rect(), sky);
    Random rnd(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const int a = 90 + rnd.below(165);
        p.setBrush(QColor(255, 255, 230, a));
        const double r = rnd.range(0.4, 1.3);
        p.drawEllipse(QPointF(rnd.range(0, kWidth), rnd.range(0, kHeight * 0.75)), r, r);
    }

    // Blocks: grass under Zeffik, a radioactive one in the dip, stone steps
    // up to the WIN block.
    const QImage grass = texture(folder, blocktexturefile(1)), hot = texture(folder, blocktexturefile(2));
    const QImage stone = texture(folder, blocktexturefile(3)), win = texture(folder, blocktexturefile(4));
    const double b = 34;
    const double ground = kHeight - 6;
    // Left to right and bottom to top, so each face hides what it should.
    paintBlock(p, grass, QRectF(20, ground - b, b, b));
    paintBlock(p, grass, QRectF(54, ground - b, b, b));
    paintBlock(p, hot, QRectF(108, ground - b, b, b));
    paintBlock(p, stone, QRectF(150, ground - b, b, b));
    paintBlock(p, stone, QRectF(150, ground - 2 * b, b, b));
    paintBlock(p, stone, QRectF(192, ground - b, b, b));
    paintBlock(p, stone, QRectF(192, ground - 2 * b, b, b));
    paintBlock(p, win, QRectF(192, ground - 3 * b, b, b));

    // The jump to come: a dotted arc from his block to the WIN block.
    QPainterPath arc(QPointF(82, ground - b - 24));
    arc.cubicTo(QPointF(112, ground - 150), QPointF(178, ground - 158), QPointF(207, ground - 3 * b - 14));
    p.setPen(QPen(QColor(255, 255, 200, 200), 2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    drawZeffik(p, QPointF(50, ground - b - 3), 94);

    // The name, in gold with a dark outline and a shadow.
    QPainterPath name;
    name.addText(0, 0, letteringFont(38), "Zeffik3D");
    const QRectF box = name.boundingRect();
    name.translate(kWidth / 2.0 - box.center().x(), 24 - box.center().y());
    p.setBrush(QColor(0, 0, 0, 140));
    p.setPen(Qt::NoPen);
    p.drawPath(name.translated(2.5, 3));
    p.setPen(QPen(QColor(60, 20, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    QLinearGradient goldLetters(0, 24 - box.height() / 2, 0, 24 + box.height() / 2);
    goldLetters.setColorAt(0, QColor(255, 250, 170));
    goldLetters.setColorAt(0.5, QColor(255, 200, 40));
    goldLetters.setColorAt(1, QColor(240, 110, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(goldLetters);
    p.drawPath(name);
    p.end();

    saveJpeg(img, folder / "title.jpg");
}

}  // namespace zk::datagen

#include "zeffik_drawing.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include "zeffik_colours.h"

namespace zk::datagen {

namespace {

QColor qt(const glm::vec3& c) { return QColor::fromRgbF(c.r, c.g, c.b); }

// The drawing is laid out in the model's own units (250 to the antenna tip),
// y up from the soles, x to the viewer's right, so his right side is on the
// left.
class Sketch {
public:
    explicit Sketch(QPainter& p) : p_(p) {}

    // A box from (x0, y0) to (x1, y1), outlined.
    void box(double x0, double y0, double x1, double y1, const glm::vec3& colour, double round = 3) {
        p_.setPen(outline_);
        p_.setBrush(qt(colour));
        p_.drawRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized(), round, round);
    }
    // A limb from a to b, width wide, rounded.
    void limb(QPointF a, QPointF b, double width, const glm::vec3& colour) {
        p_.setPen(QPen(QColor(40, 20, 10), width + 3, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
        p_.setPen(QPen(qt(colour), width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
    }
    void disc(QPointF c, double r, const QBrush& brush, bool outlined = true) {
        p_.setPen(outlined ? outline_ : QPen(Qt::NoPen));
        p_.setBrush(brush);
        p_.drawEllipse(c, r, r);
    }
    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    QPen outline_{QColor(40, 20, 10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
};

}  // namespace

void drawZeffik(QPainter& p, QPointF feet, double height) {
    using namespace colours;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(feet);
    p.scale(height / 250, -height / 250);
    Sketch s(p);

    // Legs and trainers.
    for (double x : {-13.0, 13.0}) {
        s.box(x - 9, 14, x + 9, 108, kSuit);
        s.box(x - 13, 0, x + 13, 18, kShoe, 6);
        s.box(x - 13, 0, x + 13, 4, kSole, 2);
        s.box(x - 8, 6, x + 8, 12, kGlove, 3);
    }
    // His left arm (on the viewer's right) hangs relaxed.
    s.limb({33, 162}, {40, 128}, 13, kSkin);
    s.limb({40, 128}, {42, 104}, 12, kSkin);
    s.disc({42, 98}, 10, qt(kGlove));
    // Body, dungarees and the golden Z.
    s.box(-25, 122, 25, 174, kSkin, 6);
    s.box(-16, 122, 16, 152, kSuit, 3);
    s.box(-16, 150, -10, 174, kSuit, 1);
    s.box(10, 150, 16, 174, kSuit, 1);
    s.box(-24, 98, 24, 124, kSuit, 4);
    s.box(-25, 118, 25, 125, kBelt, 2);
    s.box(-6, 117, 6, 126, kGold, 2);
    {
        QPainterPath z;
        z.moveTo(-9, 147);
        z.lineTo(9, 147);
        z.lineTo(-7, 129);
        z.lineTo(9, 129);
        p.setPen(QPen(qt(kGold), 4.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(z);
    }
    // His right arm (on the viewer's left) is up, waving.
    s.limb({-33, 166}, {-58, 190}, 13, kSkin);
    s.limb({-58, 190}, {-62, 218}, 12, kSkin);
    s.disc({-63, 226}, 11, qt(kGlove));
    s.box(-76, 218, -68, 226, kGlove, 3);  // thumb
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-96, 212, 20, 28), 100 * 16, 160 * 16);
    p.drawArc(QRectF(-50, 212, 20, 28), -80 * 16, 160 * 16);

    // Head: ears, face, cap and brim.
    s.box(-36, 190, -27, 208, kSkin, 3);
    s.box(27, 190, 36, 208, kSkin, 3);
    s.box(-29, 172, 29, 220, kSkin, 8);
    s.box(-31, 214, 31, 230, kSuit, 7);
    s.box(-26, 212, 26, 218, glm::vec3(0.14f, 0.55f, 0.22f), 3);
    // Eyes with pupils looking a little down, and cheerful brows.
    for (double x : {-13.5, 13.5}) {
        s.box(x - 8, 193, x + 8, 210, kEyeWhite, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(qt(kPupil));
        p.drawRoundedRect(QRectF(x - 4, 195, 8, 10), 3, 3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 1.5, 202), 1.6, 1.6);
    }
    p.setPen(QPen(qt(kPupil), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-21, 211), QPointF(-6, 212.5));
    p.drawLine(QPointF(6, 212.5), QPointF(21, 211));
    // Blush, nose and a wide smile.
    p.setPen(Qt::NoPen);
    p.setBrush(qt(kBlush));
    p.drawEllipse(QPointF(-19, 186), 5, 3);
    p.drawEllipse(QPointF(19, 186), 5, 3);
    {
        QPainterPath smile;
        smile.moveTo(-14, 184);
        smile.quadTo(0, 170, 14, 184);
        smile.quadTo(0, 176, -14, 184);
        p.setPen(QPen(qt(kMouth), 2));
        p.setBrush(qt(kMouth));
        p.drawPath(smile);
    }
    s.box(-5, 183, 5, 193, kNose, 4);
    // Antenna with its glowing bobble.
    s.box(-1.5, 229, 1.5, 240, kAntenna, 1);
    QRadialGradient glow(QPointF(0, 244), 16);
    glow.setColorAt(0, QColor(255, 120, 220, 200));
    glow.setColorAt(1, QColor(255, 120, 220, 0));
    s.disc({0, 244}, 16, glow, false);
    s.disc({0, 244}, 6.5, qt(kAntennaTip));
    p.restore();
}

}  // namespace zk::datagen

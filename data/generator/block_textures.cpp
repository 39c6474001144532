// The block textures, one per textured block type (game/block_types.h), its
// surface chosen by its role (block_looks.h) and told apart at a glance:
// grass turf, the red radioactive block with its warning sign, stone slabs
// (an 8-bit palettised BMP) and the gold WIN block.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "block_looks.h"
#include "data_files.h"
#include "game/block_types.h"
#include "image_files.h"
#include "random.h"

namespace zk::datagen {

namespace {

// Paints one 256-pixel square picture for each textured block type and saves it as a BMP in the
// given folder. The entry point at the end asks surfaceof for a type's surface, calls that
// surface's painter and hands the picture to the matching saver. Grass, stone and radioactive
// start from a base coloured pixel by pixel through ValueNoise and then draw details over it,
// while win is built from gradients and shapes alone. The painters share no state: each random
// generator is local with a fixed seed, so adding or removing one draw changes every later detail
// of that picture.
constexpr int kSize = 256;
constexpr double kPi = 3.14159265358979;

// Smooth random values in [0, 1) over the picture, cells cells across.
class ValueNoise {
public:
    // Values sit on the corners of the cells, hence one more than cells each way: 6 cells need 7 x
    // 7 = 49 values, and the last cell still has a right and a bottom neighbour.
    ValueNoise(int cells, uint32_t seed) : cells_(cells), values_(std::size_t(cells + 1) * std::size_t(cells + 1)) {
        Random rnd(seed);
        for (double& v : values_) v = rnd.unit();
    }
    // Blends the four corners around the point, first along x and then along y. With 6 cells, x =
    // 100 gives fx = 2.34, so corners 2 and 3 are mixed with a weight of about 0.27.
    double at(double x, double y) const {
        const double fx = x / kSize * cells_, fy = y / kSize * cells_;
        // The upper clamp keeps ix + 1 and iy + 1 inside the lattice even at x = kSize, where fx
        // equals cells_.
        const int ix = std::clamp(int(fx), 0, cells_ - 1), iy = std::clamp(int(fy), 0, cells_ - 1);
        const double tx = smooth(fx - ix), ty = smooth(fy - iy);
        const double top = mix(value(ix, iy), value(ix + 1, iy), tx);
        const double bottom = mix(value(ix, iy + 1), value(ix + 1, iy + 1), tx);
        return mix(top, bottom, ty);
    }

private:
    // The slope is zero at t = 0 and t = 1, so neighbouring cells join without a visible crease.
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double mix(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const { return values_[y * (cells_ + 1) + x]; }

    int cells_;
    std::vector<double> values_;
};

// Factors above 1 brighten. The clamp is needed because QColor treats a channel outside 0 to 255
// as an invalid colour.
QColor scaled(const QColor& c, double f) {
    return QColor(std::clamp(int(c.red() * f), 0, 255), std::clamp(int(c.green() * f), 0, 255),
                  std::clamp(int(c.blue() * f), 0, 255));
}

// A darker rim and a light top-left edge, so neighbouring blocks read as
// separate cubes.
void paintTileEdge(QPainter& p, int rim) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(0, 0, kSize, rim);
    p.drawRect(0, kSize - rim, kSize, rim);
    // The side strips leave out the corners already covered by the top and bottom strips; the
    // brush is translucent, so an overlap would show as a darker corner. The light edge below
    // starts its vertical part 3 pixels lower for the same reason.
    p.drawRect(0, rim, rim, kSize - 2 * rim);
    p.drawRect(kSize - rim, rim, rim, kSize - 2 * rim);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(rim, rim, kSize - 2 * rim, 3);
    p.drawRect(rim, rim + 3, 3, kSize - 2 * rim - 3);
}

// Grass: a lawn of short blades in many greens with a few daisies.
QImage grassTexture() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const ValueNoise patches(6, 11);
    // The factor runs from 0.85 to 1.15 in broad patches, which takes the green channel from 124
    // to about 167.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.setPixelColor(x, y, scaled(QColor(70, 146, 40), 0.85 + 0.3 * patches.at(x, y)));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Random rnd(12);
    const QColor greens[] = {{52, 120, 30}, {90, 170, 50}, {120, 190, 60}, {40, 100, 28}, {150, 205, 80}};
    // Blades grow upwards from their root, so roots may lie up to 6 pixels below the picture to
    // let the bottom rows get their share of blades.
    for (int i = 0; i < 9000; ++i) {
        const double x = rnd.range(0, kSize), y = rnd.range(0, kSize + 6);
        const double length = rnd.range(3, 8), lean = rnd.range(-2.5, 2.5);
        p.setPen(QPen(greens[rnd.below(5)], 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - length));
    }
    for (int i = 0; i < 14; ++i) {
        // A daisy reaches 3.2 + 2.4 = 5.6 pixels from its centre, so the margin of 16 keeps it
        // clear of the 6-pixel rim and the 3-pixel light edge.
        const QPointF centre(rnd.range(16, kSize - 16), rnd.range(16, kSize - 16));
        const QColor petal = rnd.below(3) == 0 ? QColor(255, 230, 60) : QColor(250, 250, 240);
        p.setPen(Qt::NoPen);
        p.setBrush(petal);
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * kPi * k / 5 + rnd.range(0, 0.3);
            p.drawEllipse(centre + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 2.4, 2.4);
        }
        p.setBrush(QColor(240, 150, 20));
        p.drawEllipse(centre, 1.8, 1.8);
    }
    // The rim goes on last so that it also darkens the blades that run to the border.
    paintTileEdge(p, 6);
    return img;
}

// Stone: four bevelled stone slabs with mortar between, speckles, cracks and
// a little moss.
QImage stoneTexture() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    // This fill is the mortar: the slabs leave it showing. Each slab is 128 - 2 * 3 = 122 pixels
    // wide, covering 3 to 124 and 131 to 252, with 6 pixels of mortar between them.
    img.fill(QColor(66, 62, 56));
    const ValueNoise coarse(8, 31), fine(40, 32);
    Random rnd(33);
    const int slab = kSize / 2, gap = 3;
    for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx) {
            const double base = 148 + rnd.range(-14, 14);
            const int x0 = sx * slab + gap, y0 = sy * slab + gap, w = slab - 2 * gap;
            for (int y = y0; y < y0 + w; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    // Subtracting 0.5 centres the noise on zero, so it shifts a pixel by up to 20
                    // and 13 either way without changing the slab's average brightness much.
                    double v = base + 40 * (coarse.at(x, y) - 0.5) + 26 * (fine.at(x, y) - 0.5);
                    v += rnd.range(-8, 8);
                    // Bevel: light from the top left.
                    const int fromTopLeft = std::min(x - x0, y - y0);
                    const int fromBottomRight = std::min(x0 + w - 1 - x, y0 + w - 1 - y);
                    // The light edge fades from +38 to +14 over five pixels and the dark one from
                    // -40 to -12. In the top-right and bottom-left corners both distances are
                    // small, and the light edge wins because it is tested first.
                    if (fromTopLeft < 5)
                        v += 38 - 6 * fromTopLeft;
                    else if (fromBottomRight < 5)
                        v -= 40 - 7 * fromBottomRight;
                    // The tint has the same proportions as the grey ramp in stonePalette, and the
                    // limits 30 and 235 lie inside that ramp, so the reduction to 8 bits finds a
                    // close match. Change the two together.
                    img.setPixelColor(x, y, scaled(QColor(255, 246, 228), std::clamp(v, 30.0, 235.0) / 255));
                }
        }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Cracks.
    for (int i = 0; i < 5; ++i) {
        QPointF at(rnd.range(20, kSize - 20), rnd.range(20, kSize - 20));
        double heading = rnd.range(0, 2 * kPi);
        QPainterPath crack(at);
        for (int k = 0; k < 6; ++k) {
            // The heading drifts instead of being drawn anew, so the crack wanders without
            // doubling back sharply at a single step. Six steps of 9 pixels make it 54 long.
            heading += rnd.range(-0.8, 0.8);
            at += QPointF(9 * std::cos(heading), 9 * std::sin(heading));
            crack.lineTo(at);
        }
        p.setPen(QPen(QColor(70, 64, 56), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
    }
    // Moss in the joints.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Picks the horizontal or the vertical middle joint. The offset of up to 5 pixels is wider
        // than the mortar's half width of 3, so some moss creeps onto the slabs.
        const bool across = rnd.below(2) == 0;
        const double along = rnd.range(0, kSize), joint = slab + rnd.range(-5, 5);
        const QPointF c = across ? QPointF(along, joint) : QPointF(joint, along);
        p.setBrush(QColor(90 + rnd.below(30), 120 + rnd.below(30), 50));
        p.drawEllipse(c, rnd.range(1.5, 4), rnd.range(1.5, 3));
    }
    return img;
}

// The stone's palette: a ramp of warm greys and a few moss greens.
QList<QRgb> stonePalette() {
    QList<QRgb> palette;
    // 224 greys and 32 greens fill the 256 entries an 8-bit BMP can hold. The ramp climbs from 24
    // to about 240 in steps of just under 1.
    for (int i = 0; i < 224; ++i) {
        const double v = 24 + i * (240.0 - 24) / 223;
        palette.append(qRgb(int(v), int(v * 246 / 255), int(v * 228 / 255)));
    }
    for (int i = 0; i < 32; ++i) palette.append(qRgb(80 + (i % 8) * 7, 105 + (i / 8) * 12, 45 + (i % 4) * 6));
    return palette;
}

// The radiation warning: a yellow disc, black ring, black trefoil.
void paintRadiationSign(QPainter& p, QPointF c, double r) {
    // The sign is a stack of shapes, each covering part of the one before, so the order matters.
    // With r = 80 the black ring is the 6.4 pixels left uncovered by the yellow disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(c, r * 0.92, r * 0.92);
    // Three blades, 60 degrees wide, 60 degrees apart: up left, up right, down.
    p.setBrush(QColor(20, 16, 10));
    const double blade = r * 0.82;
    const QRectF bounds(c.x() - blade, c.y() - blade, 2 * blade, 2 * blade);
    // Qt measures these angles anticlockwise from three o'clock, so the blades span 0 to 60, 120
    // to 180 and 240 to 300 degrees.
    for (double centre : {30.0, 150.0, 270.0}) {
        QPainterPath path(c);
        path.arcTo(bounds, centre - 30, 60);
        path.closeSubpath();
        p.drawPath(path);
    }
    // Cuts the blades' tips away from the hub, leaving a yellow gap of 0.09 r around the black
    // dot.
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(c, r * 0.25, r * 0.25);
    p.setBrush(QColor(20, 16, 10));
    p.drawEllipse(c, r * 0.16, r * 0.16);
}

// Radioactive: glowing red, a black-and-yellow hazard border and the sign.
QImage radioactiveTexture() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const ValueNoise glow(5, 21);
    Random rnd(22);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.setPixelColor(x, y, scaled(QColor(215, 26, 18), 0.8 + 0.3 * glow.at(x, y) + rnd.range(-0.04, 0.04)));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int band = 24;
    QPainterPath border;
    // Under the path's default odd-even fill the inner rectangle becomes a hole, so the clip lets
    // through only a frame 24 pixels wide.
    border.addRect(0, 0, kSize, kSize);
    border.addRect(band, band, kSize - 2 * band, kSize - 2 * band);
    p.setClipPath(border);
    p.fillRect(0, 0, kSize, kSize, QColor(255, 214, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 10));
    // Each stripe moves 256 pixels left on its way down, so k must run well past the right edge:
    // the stripe that ends at x = 224 at the bottom starts at x = 480 at the top.
    for (int k = -kSize; k < 2 * kSize; k += 32) {
        const QPointF stripe[4] = {
            {double(k), 0}, {k + 16.0, 0}, {k + 16.0 - kSize, double(kSize)}, {double(k - kSize), double(kSize)}};
        p.drawPolygon(stripe, 4);
    }
    // The clip has to go first, as it would hide the sign and the inner half of the line drawn
    // along the frame.
    p.setClipping(false);
    p.setPen(QPen(QColor(20, 16, 10), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(band, band, kSize - 2 * band, kSize - 2 * band));
    paintRadiationSign(p, QPointF(kSize / 2.0, kSize / 2.0), 80);
    return img;
}

// Win: gold with a sunburst, a chequered finish-flag border, a big star
// and "WIN" across it.
QImage winTexture() {
    QImage img(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kSize / 2.0, kSize / 2.0);
    QRadialGradient gold(c, kSize * 0.7);
    gold.setColorAt(0, QColor(255, 236, 110));
    gold.setColorAt(1, QColor(205, 138, 12));
    // A new QImage has undefined pixels, so this fill must cover the whole picture.
    p.fillRect(img.rect(), gold);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 190, 90));
    // Rays of 200 pixels pass the corners, which are 181 from the centre, so their outer ends
    // never show.
    for (int k = 0; k < 12; ++k) {
        QPainterPath ray(c);
        const double a = 2 * kPi * k / 12;
        ray.lineTo(c + QPointF(200 * std::cos(a - 0.12), 200 * std::sin(a - 0.12)));
        ray.lineTo(c + QPointF(200 * std::cos(a + 0.12), 200 * std::sin(a + 0.12)));
        ray.closeSubpath();
        p.drawPath(ray);
    }

    const int square = 16;
    // Edges 0 and 1 are the top and bottom rows, 2 and 3 the left and right columns. Corners are
    // painted twice, harmlessly, since the colour depends only on row + col.
    for (int i = 0; i < kSize / square; ++i)
        for (int edge = 0; edge < 4; ++edge) {
            const int row = edge < 2 ? (edge == 0 ? 0 : kSize / square - 1) : i;
            const int col = edge < 2 ? i : (edge == 2 ? 0 : kSize / square - 1);
            p.fillRect(col * square, row * square, square, square,
                       (row + col) % 2 ? QColor(20, 20, 20) : QColor(250, 250, 250));
        }

    QPolygonF star;
    const QPointF starCentre(c.x(), c.y() - 4);
    // Ten points 36 degrees apart alternate between the tips at 96 and the notches at 40. Starting
    // at -kPi / 2 points the first tip up, because y grows downwards.
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 40 : 96;
        const double a = -kPi / 2 + kPi * k / 5;
        star << starCentre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QLinearGradient shine(0, 30, 0, 200);
    shine.setColorAt(0, QColor(255, 255, 235));
    shine.setColorAt(1, QColor(255, 205, 40));
    p.setPen(QPen(QColor(110, 55, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shine);
    p.drawPolygon(star);

    QPainterPath word;
    word.addText(0, 0, letteringFont(64), "WIN");
    const QRectF box = word.boundingRect();
    // addText places the baseline at the origin, so the word is centred by its measured box, 14
    // pixels below the middle of the picture.
    word.translate(c.x() - box.center().x(), c.y() + 14 - box.center().y());
    p.setPen(QPen(QColor(15, 10, 5), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked before the fill, which then covers its inner half: 4 of the 8 pixels
    // remain around the letters.
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 24, 24));
    p.drawPath(word);
    return img;
}

}  // namespace

void writeBlockTextures(const std::filesystem::path& folder) {
    for (int16_t type = kFirstTexturedType; type <= kLastBlockType; ++type) {
        const std::filesystem::path file = folder / blocktexturefile(type);
        switch (surfaceof(type)) {
        case BlockSurface::grass: saveBmp24(grassTexture(), file); break;
        case BlockSurface::stone: saveBmp8(stoneTexture(), stonePalette(), file); break;
        case BlockSurface::radioactive: saveBmp24(radioactiveTexture(), file); break;
        case BlockSurface::win: saveBmp24(winTexture(), file); break;
        // surfaceof gives sky only to types below kFirstTexturedType, where this loop starts, so
        // the throw guards against the two falling out of step.
        case BlockSurface::sky: throw std::runtime_error("block type " + std::to_string(type) + " has no texture");
        }
    }
}

}  // namespace zk::datagen

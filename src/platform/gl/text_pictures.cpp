/*
 * Text is measured with Qt's font metrics, a transparent image of the resulting size is made, and
 * the dark box and then the text are painted into it. All layout is in logical pixels; the pixel
 * ratio matters only when the image is created. Measuring and painting have to use the same fonts,
 * wrap flags and paddings, or lines would break differently from the space set aside for them. The
 * panel is laid out completely before anything is painted, so that smaller fonts can be tried
 * first.
 */
#include "platform/gl/text_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace zk {

namespace {

// Used for both measuring and drawing. It breaks lines between words only, so a single word wider
// than the line makes the bounds wider than asked.
constexpr int kWrap = Qt::TextWordWrap;

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A blank picture of size logical pixels at ratio, its device pixel ratio set
// so that a painter on it works in logical pixels.
QImage blank(QSizeF size, qreal ratio) {
    // Rounded up so that no part of a pixel is cut off: 101 logical pixels at ratio 1.25 are
    // 126.25 and become 127. The minimum of 1 avoids a null image, which cannot be painted on.
    QImage image(std::max(1, int(std::ceil(size.width() * ratio))), std::max(1, int(std::ceil(size.height() * ratio))),
                 QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the corners outside the rounded box are never
    // painted.
    image.fill(Qt::transparent);
    return image;
}

void paintBox(QPainter& painter, QSizeF size) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter is left without a pen, so callers set one before drawing text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, int(std::lround(kBoxOpacity * 255))));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), kBoxRadius, kBoxRadius);
}

// The size text takes wrapped to width (a whole pixel more each way, so that
// rounding at another pixel ratio never wraps it once more).
QSizeF wrapped(const QFont& font, const QString& text, qreal width, int flags) {
    // The huge height leaves the width as the only limit. A text measuring 120.3 across is given
    // 122.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), flags | kWrap, text);
    return {std::ceil(bounds.width()) + 1, std::ceil(bounds.height()) + 1};
}

}  // namespace

QFont textFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not depend on the display's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage captionPicture(const std::string& text, int maxWidth, qreal ratio) {
    const QFont font = textFont(kCaptionFontPixels);
    const QString words = fromUtf8(text);
    // At least one font size is left for text: a maxWidth of 20 would leave 4 and gets 16, so the
    // box can then exceed maxWidth.
    const qreal room = std::max(maxWidth - 2 * kTextPadding, kCaptionFontPixels);
    const QSizeF inner = wrapped(font, words, room, Qt::AlignHCenter);
    // The full padding goes on the left and right but half of it above and below: text of 100 by
    // 20 gets a box of 116 by 28.
    const QSizeF box(inner.width() + 2 * kTextPadding, inner.height() + kTextPadding);
    QImage image = blank(box, ratio);
    QPainter painter(&image);
    paintBox(painter, box);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(kTextPadding, kTextPadding / 2.0, inner.width(), inner.height()),
                     Qt::AlignHCenter | Qt::AlignTop | kWrap, words);
    return image;
}

namespace {

// The panel laid out in a font of pixels logical pixels.
struct PanelLayout {
    QFont font, bold, titleFont;
    // Widths of the three columns, except lastLeft, which is the last column's left edge counted
    // from the picture's edge.
    qreal first = 0, second = 0, lastLeft = 0, last = 0;
    // One height per row, at the same index as in the panel's rows.
    std::vector<qreal> heights;
    QSizeF titleSize;
    qreal width = 0, height = 0, rowGap = 0;
};

PanelLayout layoutpanel(const ScreenPanel& panel, QSize room, int pixels) {
    PanelLayout l;
    l.font = textFont(pixels);
    l.bold = textFont(pixels, true);
    // The title stays 3 pixels larger than the rows at every size, so rows of 11 go with a title
    // of 14.
    l.titleFont = textFont(pixels + kPanelTitlePixels - kPanelFontPixels, true);
    const QFontMetricsF metrics(l.font);

    // The first two columns as wide as their widest entry (the first in
    // bold), the last one the room that is left, wrapped.
    for (const auto& row : panel.rows) {
        l.first = std::max(l.first, QFontMetricsF(l.bold).horizontalAdvance(fromUtf8(row[0])));
        l.second = std::max(l.second, metrics.horizontalAdvance(fromUtf8(row[1])));
    }
    l.first = std::ceil(l.first) + 1;
    l.second = std::ceil(l.second) + 1;
    // With columns of 60 and 40 this is 16 + 60 + 16 + 40 + 16 = 148.
    l.lastLeft = kTextPadding * 2 + l.first + kPanelColumnGap + l.second + kPanelColumnGap;
    // A room 600 wide then leaves 436. The lower limit, 112 at font size 14, can make the panel
    // wider than a narrow room.
    const qreal lastRoom = std::max<qreal>(room.width() - l.lastLeft - kTextPadding * 2, 8 * pixels);

    for (const auto& row : panel.rows) {
        const QSizeF size = wrapped(l.font, fromUtf8(row[2]), lastRoom, Qt::AlignLeft);
        l.last = std::max(l.last, size.width());
        // A row is at least one line high, even when its last cell is empty.
        l.heights.push_back(std::max(size.height(), std::ceil(metrics.height()) + 1));
    }
    const QString title = fromUtf8(panel.title);
    const qreal contentWidth = l.lastLeft - kTextPadding * 2 + l.last;
    l.titleSize = wrapped(l.titleFont, title, std::max(contentWidth, lastRoom), Qt::AlignHCenter);
    l.width = std::max(contentWidth, l.titleSize.width()) + kTextPadding * 4;
    l.rowGap = std::round(pixels * 0.3);
    // This sum has to follow the steps by which panelPicture moves y down, or the last rows would
    // run out of the box.
    l.height = kTextPadding * 2 + l.titleSize.height() + kTextPadding;
    for (const qreal h : l.heights) l.height += h + l.rowGap;
    l.height += kTextPadding;
    return l;
}

}  // namespace

QImage bandPicture(int height, qreal ratio) {
    QImage image = blank(QSizeF(1, height), ratio);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, height);
    const QColor dark(0, 0, 0, int(std::lround(kBandOpacity * 255)));
    shade.setColorAt(0, dark);
    // The fade's start as a fraction of the height: for 60 it is 1 - 12 / 60 = 0.8, or row 48. A
    // band shorter than the fade starts fading at its top.
    shade.setColorAt(std::max(0.0, 1.0 - double(kBandFadePixels) / height), dark);
    shade.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(0, 0, 1, height), shade);
    return image;
}

QImage panelPicture(const ScreenPanel& panel, QSize room, qreal ratio) {
    // In the usual font where it fits the room, else in the largest smaller
    // one that does (down to the smallest still read with ease).
    PanelLayout l = layoutpanel(panel, room, kPanelFontPixels);
    // Only the height is tested, since a smaller font mainly saves lines. If the smallest size is
    // still too tall, its layout is used anyway and exceeds the room.
    for (int pixels = kPanelFontPixels - 1; l.height > room.height() && pixels >= kPanelSmallestPixels; --pixels)
        l = layoutpanel(panel, room, pixels);
    const QFont &font = l.font, &bold = l.bold, &titleFont = l.titleFont;
    const qreal first = l.first, second = l.second, lastLeft = l.lastLeft, last = l.last;
    const std::vector<qreal>& heights = l.heights;
    const QSizeF titleSize = l.titleSize;
    const qreal width = l.width, height = l.height, rowGap = l.rowGap;
    const QString title = fromUtf8(panel.title);

    QImage image = blank(QSizeF(width, height), ratio);
    QPainter painter(&image);
    paintBox(painter, QSizeF(width, height));
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    qreal y = kTextPadding * 2;
    painter.drawText(QRectF(kTextPadding * 2, y, width - kTextPadding * 4, titleSize.height()),
                     Qt::AlignHCenter | Qt::AlignTop | kWrap, title);
    y += titleSize.height() + kTextPadding;
    const qreal left = kTextPadding * 2;
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        const auto& row = panel.rows[i];
        painter.setFont(bold);
        painter.drawText(QRectF(left, y, first, heights[i]), Qt::AlignLeft | Qt::AlignTop, fromUtf8(row[0]));
        painter.setFont(font);
        // The pad's buttons a shade dimmer, so the keys stand out.
        painter.setPen(QColor(200, 210, 220));
        painter.drawText(QRectF(left + first + kPanelColumnGap, y, second, heights[i]), Qt::AlignLeft | Qt::AlignTop,
                         fromUtf8(row[1]));
        // White again for this row's last column and the next row's first.
        painter.setPen(Qt::white);
        painter.drawText(QRectF(lastLeft, y, last, heights[i]), Qt::AlignLeft | Qt::AlignTop | kWrap, fromUtf8(row[2]));
        y += heights[i] + rowGap;
    }
    return image;
}

}  // namespace zk

#pragma once
// Pictures of the text shown over the game, painted by Qt: a caption on a
// dark rounded box, and the panel as a table on a larger one. Sizes are in
// logical pixels; a picture holds ratio times as many pixels each way
// (premultiplied RGBA, its device pixel ratio set), so the text in it is
// rasterised for the screen's own pixels. The font is DejaVu Sans, which
// comes with the game's dependencies.

#include <string>

#include <QImage>
#include <QSize>

#include "platform/scene/screen_text.h"

namespace zk {

// The look, in logical pixels.
constexpr int kCaptionFontPixels = 16;
constexpr int kPanelFontPixels = 14;
constexpr int kPanelSmallestPixels = 11;  // where the panel would not fit in the usual size
constexpr int kPanelTitlePixels = 17;
constexpr int kTextPadding = 8;  // between a box's edge and its text
constexpr int kPanelColumnGap = 16;
constexpr int kBoxRadius = 6;
constexpr float kBoxOpacity = 0.72f;  // of the box's black: the picture behind shows through a little
// The band under a caption that has one: as dark as the box at its top,
// fading out over its lowest kBandFadePixels.
constexpr float kBandOpacity = 0.6f;
constexpr int kBandFadePixels = 12;

// The font of the text at a size in logical pixels.
QFont textFont(int pixels, bool bold = false);

// text (UTF-8), wrapped at word boundaries to lines of at most maxWidth
// logical pixels, box included.
QImage captionPicture(const std::string& text, int maxWidth, qreal ratio);
// The band, a column of pixels one wide to be stretched across: opaque
// kBandOpacity down to its lowest kBandFadePixels, which fade out; height
// logical pixels in all.
QImage bandPicture(int height, qreal ratio);
// The panel's title over its rows, the last column wrapped and, where that is
// not enough, the font made smaller so that the whole fits room where it can.
QImage panelPicture(const ScreenPanel& panel, QSize room, qreal ratio);

}  // namespace zk

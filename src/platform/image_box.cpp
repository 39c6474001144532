/*
 * Shows a picture unscaled in a label that takes the picture's size plus its frame, so the border
 * style has to be set before the picture.
 */
#include "platform/image_box.h"

namespace zk {

ImageBox::ImageBox(Window& form) : Control(new QLabel(clientAreaOf(form))) {
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label()->setScaledContents(false);
    label()->setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setBorderStyle(BorderStyles style) {
    label()->setFrameStyle(style == vbFixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label()->setLineWidth(1);
}

void ImageBox::setPicture(const Picture& picture) {
    label()->setPixmap(picture.pixmap);
    // frameWidth() counts one side: with the one-pixel line, 100 by 50 becomes 102 by 52.
    const int border = 2 * label()->frameWidth();
    // Logical size: a picture of a higher pixel ratio takes fewer pixels.
    const QSize size = picture.pixmap.deviceIndependentSize().toSize();
    label()->resize(size.width() + border, size.height() + border);
}

}  // namespace zk

/*
 * Passes border and picture on to the native box and keeps neither, so without a native side both
 * calls do nothing.
 */
#include "platform/window/image_box.h"

namespace zk {

ImageBox::ImageBox(Window& form) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createImageBox(*this);
    attach(native_.get());
}

ImageBox::~ImageBox() = default;

void ImageBox::setBorderStyle(BorderStyles style) {
    if (native_) native_->setBorderStyle(style);
}

void ImageBox::setPicture(const Image& picture) {
    if (native_) native_->setPicture(picture);
}

}  // namespace zk

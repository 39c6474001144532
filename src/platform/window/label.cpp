/*
 * Keeps the caption here as well as on the native label, so Caption() reads the same headless as
 * on screen.
 */
#include "platform/window/label.h"

#include "platform/window/toolkit.h"

namespace zk {

Label::Label(Window& form) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createLabel(*this);
    attach(native_.get());
}

Label::~Label() = default;

void Label::setCaption(const std::string& caption) {
    caption_ = caption;
    if (native_) native_->setCaption(caption);
}

}  // namespace zk

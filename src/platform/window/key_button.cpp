/*
 * Keeps the caption for reading back, while the waiting state and its caption live on the native
 * side alone.
 */
#include "platform/window/key_button.h"

#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

KeyButton::KeyButton(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createKeyButton(*this);
    attach(native_.get());
}

KeyButton::~KeyButton() = default;

void KeyButton::setCaption(const std::string& caption) {
    caption_ = caption;
    if (native_) native_->setCaption(caption);
}

void KeyButton::setWaitingCaption(const std::string& caption) {
    if (native_) native_->setWaitingCaption(caption);
}

void KeyButton::keyTaken(int16_t code) {
    // The lambda supplies the code, as runHandler calls without arguments; the reference holds
    // because the call finishes before keyTaken returns.
    if (onKey) runHandler(toolkit_, [&] { onKey(code); });
}

}  // namespace zk

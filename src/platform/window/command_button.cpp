/*
 * Passes the caption and default mark straight to the native button, keeping no copy, and turns a
 * press into a run of onClick.
 */
#include "platform/window/command_button.h"

#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

CommandButton::CommandButton(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createCommandButton(*this);
    attach(native_.get());
}

CommandButton::~CommandButton() = default;

void CommandButton::setCaption(const std::string& caption) {
    if (native_) native_->setCaption(caption);
}

void CommandButton::setDefault(bool isDefault) {
    if (native_) native_->setDefault(isDefault);
}

void CommandButton::click() {
    // runHandler skips onClick once the toolkit is quitting and catches errors thrown by it.
    if (onClick) runHandler(toolkit_, onClick);
}

}  // namespace zk

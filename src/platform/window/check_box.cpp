/*
 * Keeps the ticked state itself and mirrors program changes to the native box when there is one,
 * so Value answers headless too.
 */
#include "platform/window/check_box.h"

#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

CheckBox::CheckBox(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createCheckBox(*this);
    attach(native_.get());
}

CheckBox::~CheckBox() = default;

void CheckBox::setCaption(const std::string& caption) {
    if (native_) native_->setCaption(caption);
}

void CheckBox::setValue(bool checked) {
    checked_ = checked;
    if (native_) native_->setValue(checked);
}

void CheckBox::clicked(bool checked) {
    // Stored before the handler runs, so onClick already reads the new Value.
    checked_ = checked;
    if (onClick) runHandler(toolkit_, onClick);
}

}  // namespace zk

/*
 * Holds the entries and the chosen index itself and mirrors both to the native list when there is
 * one.
 */
#include "platform/window/combo_box.h"

#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

ComboBox::ComboBox(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createComboBox(*this);
    attach(native_.get());
}

ComboBox::~ComboBox() = default;

void ComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    if (native_) native_->addItem(item);
}

void ComboBox::setListIndex(int index) {
    // With 3 entries, 2 stays 2, while 3 becomes -1.
    index_ = index >= 0 && index < ListCount() ? index : -1;
    if (native_) native_->select(index_);
}

void ComboBox::chosen(int index) {
    // Picking the entry already chosen ends here, so onClick runs only on a real change.
    if (index < 0 || index >= ListCount() || index == index_) return;
    index_ = index;
    if (onClick) runHandler(toolkit_, onClick);
}

}  // namespace zk

/*
 * Keeps the entries, their notes and the menu, and mirrors them to the native list when there is
 * one. The selection is read back from the native side, so the player's own choice counts. Double
 * clicks and menu choices come back through runHandler.
 */
#include "platform/window/list_box.h"

#include "platform/runtime/errors.h"
#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

ListBox::ListBox(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createListBox(*this);
    attach(native_.get());
}

ListBox::~ListBox() = default;

void ListBox::AddItem(const std::string& item) {
    items_.push_back(item);
    // Grows with items_, so one check against ListCount covers both.
    notes_.emplace_back();
    if (native_) native_->addItem(item);
}

// On screen selected_ holds only what the program last set; headless it is the selection.
int ListBox::ListIndex() const { return native_ ? native_->selectedIndex() : selected_; }

// An index outside the list selects nothing.
void ListBox::setListIndex(int index) {
    selected_ = index < 0 || index >= ListCount() ? -1 : index;
    if (native_) native_->select(selected_);
}

std::string ListBox::List(int index) const {
    if (index < 0 || index >= ListCount())
        raise(ErrorKind::SubscriptOutOfRange, errortext("errors", "list entry %1"), std::to_string(index));
    return items_[std::size_t(index)];
}

void ListBox::setMenu(std::vector<MenuEntry> entries) {
    menu_ = std::move(entries);
    std::vector<std::string> captions;
    for (const MenuEntry& entry : menu_) captions.push_back(entry.caption);
    // The native side gets captions only; the index it returns is looked up in menu_, so both keep
    // one order.
    if (native_) native_->setMenu(captions, [this](int index) { menuClick(index); });
}

void ListBox::menuClick(int index) {
    // An entry without a handler is ignored too.
    if (index < 0 || index >= int(menu_.size()) || !menu_[std::size_t(index)].onClick) return;
    runHandler(toolkit_, menu_[std::size_t(index)].onClick);
}

void ListBox::setItemNote(int index, const std::string& note) {
    if (index < 0 || index >= ListCount()) return;
    notes_[std::size_t(index)] = note;
    if (native_) native_->setNote(index, note);
}

std::string ListBox::ItemNote(int index) const {
    return index < 0 || index >= ListCount() ? std::string() : notes_[std::size_t(index)];
}

void ListBox::dblClick() {
    if (onDblClick) runHandler(toolkit_, onDblClick);
}

}  // namespace zk

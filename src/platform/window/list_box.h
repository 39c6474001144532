#pragma once
// A list box of text entries: single selection, kept in the order added.
// Entries are bytes as given (file names need not be UTF-8); on screen they
// are shown decoded as file names, each on one row (a line break as a
// symbol), and one wider than the box shows its start and its end, and whole
// as its tool tip. A double click on an entry selects it and runs onDblClick;
// a right click opens the list's menu, when it has one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeListBox : public NativeControl {
public:
    virtual void addItem(const std::string& item) = 0;
    // The selected entry, which the player may have changed; -1 for none.
    virtual int selectedIndex() const = 0;
    virtual void select(int index) = 0;
    // A menu of captions shown by a right click on the list; choosing one
    // calls chosen with its index.
    virtual void setMenu(const std::vector<std::string>& /*captions*/, const std::function<void(int)>& /*chosen*/) {}
    // What stands after entry index's name (ListBox::setItemNote).
    virtual void setNote(int index, const std::string& note) = 0;
};

class ListBox : public Control {
public:
    explicit ListBox(Window& form);
    ~ListBox() override;
    void AddItem(const std::string& item);
    int ListCount() const { return int(items_.size()); }
    // The selected entry, or -1 when none is.
    int ListIndex() const;
    void setListIndex(int index);
    // Entry index as added; raises "Subscript out of range" outside the list.
    std::string List(int index) const;
    // A note shown after entry index's name on screen (a mark, a time), the
    // entry itself staying as added; "" for none. An index outside the list
    // changes nothing.
    void setItemNote(int index, const std::string& note);
    std::string ItemNote(int index) const;
    // Runs onDblClick as a double click on an entry does.
    void dblClick();
    std::function<void()> onDblClick;
    // The entries of the menu a right click on the list opens, each with
    // what choosing it runs (as a handler of the form).
    struct MenuEntry {
        std::string caption;
        std::function<void()> onClick;
    };
    void setMenu(std::vector<MenuEntry> entries);
    // Runs the handler of menu entry index, as choosing it does.
    void menuClick(int index);

private:
    // The form's, which runs the handler.
    Toolkit& toolkit_;
    std::vector<std::string> items_;
    std::vector<MenuEntry> menu_;
    std::vector<std::string> notes_;
    int selected_ = -1;  // without a native side
    std::unique_ptr<NativeListBox> native_;
};

}  // namespace zk

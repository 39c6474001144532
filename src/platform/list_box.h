#pragma once
// A list box of text entries: single selection, kept in the order added.
// Entries are bytes as given (file names need not be UTF-8); they are shown
// decoded as file names.

#include <string>

#include <QListWidget>

#include "platform/control.h"

namespace zk {

class ListBox : public Control {
public:
    explicit ListBox(Window& form);
    void AddItem(const std::string& item);
    int ListCount() const;
    // The selected entry, or -1 when none is.
    int ListIndex() const;
    void setListIndex(int index);
    // Entry index as added; raises "Subscript out of range" outside the list.
    std::string List(int index) const;
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
};

}  // namespace zk

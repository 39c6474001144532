#pragma once
// A drop-down list: one of its entries chosen. The player's choice runs
// onClick; choosing from the program (setListIndex) does not.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeComboBox : public NativeControl {
public:
    virtual void addItem(const std::string& item) = 0;
    virtual void select(int index) = 0;
};

class ComboBox : public Control {
public:
    explicit ComboBox(Window& form);
    ~ComboBox() override;
    void AddItem(const std::string& item);
    int ListCount() const { return int(items_.size()); }
    // The chosen entry, or -1 before one is.
    int ListIndex() const { return index_; }
    void setListIndex(int index);
    // The player chose the entry at index (the native side calls this).
    void chosen(int index);
    std::function<void()> onClick;

private:
    Toolkit& toolkit_;
    std::vector<std::string> items_;
    int index_ = -1;
    std::unique_ptr<NativeComboBox> native_;
};

}  // namespace zk

#pragma once
// A push button. Pressing it (mouse, Space while it has the focus, or Enter
// for the window's default button) runs onClick.

#include <functional>
#include <string>

#include <QPushButton>

#include "platform/control.h"

namespace zk {

class CommandButton : public Control {
public:
    explicit CommandButton(Window& form);
    void setCaption(const std::string& caption);
    // The window's default button, pressed by Enter wherever the focus is.
    void setDefault(bool isDefault);
    std::function<void()> onClick;
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

}  // namespace zk

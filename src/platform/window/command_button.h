#pragma once
// A push button. Pressing it (mouse, Space while it has the focus, or Enter
// for the window's default button) runs onClick.

#include <functional>
#include <memory>
#include <string>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeCommandButton : public NativeControl {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setDefault(bool isDefault) = 0;
};

class CommandButton : public Control {
public:
    explicit CommandButton(Window& form);
    ~CommandButton() override;
    void setCaption(const std::string& caption);
    // The window's default button, pressed by Enter wherever the focus is.
    void setDefault(bool isDefault);
    // Runs onClick as a press of the button does.
    void click();
    std::function<void()> onClick;

private:
    // The form's, which runs the handlers.
    Toolkit& toolkit_;
    std::unique_ptr<NativeCommandButton> native_;
};

}  // namespace zk

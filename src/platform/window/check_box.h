#pragma once
// A check box: its caption beside a box the player ticks and clears with the
// mouse or Space. Each change by the player runs onClick; setting Value from
// the program does not.

#include <functional>
#include <memory>
#include <string>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeCheckBox : public NativeControl {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setValue(bool checked) = 0;
};

class CheckBox : public Control {
public:
    explicit CheckBox(Window& form);
    ~CheckBox() override;
    void setCaption(const std::string& caption);
    void setValue(bool checked);
    bool Value() const { return checked_; }
    // The player ticked or cleared the box (the native side calls this).
    void clicked(bool checked);
    std::function<void()> onClick;

private:
    Toolkit& toolkit_;
    bool checked_ = false;
    std::unique_ptr<NativeCheckBox> native_;
};

}  // namespace zk

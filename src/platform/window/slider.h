#pragma once
// A slider: a whole number from Min to Max, set by dragging its handle or
// with the arrow keys while it has the focus. Each change, as the handle
// moves, runs onChange; setting Value from the program does not.

#include <functional>
#include <memory>

#include "platform/window/control.h"

namespace zk {

class Toolkit;

class NativeSlider : public NativeControl {
public:
    virtual void setRange(int min, int max) = 0;
    virtual void setValue(int value) = 0;
};

class Slider : public Control {
public:
    explicit Slider(Window& form);
    ~Slider() override;
    void setRange(int Min, int Max);
    void setValue(int Value);
    int Value() const { return value_; }
    // The player moved the handle to value (the native side calls this).
    void changed(int value);
    std::function<void()> onChange;

private:
    Toolkit& toolkit_;
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    std::unique_ptr<NativeSlider> native_;
};

}  // namespace zk

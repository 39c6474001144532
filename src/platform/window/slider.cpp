/*
 * Keeps the range and a value always inside it, mirroring both to the native slider.
 */
#include "platform/window/slider.h"

#include <algorithm>

#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

Slider::Slider(Window& form) : toolkit_(form.toolkit()) {
    if (NativeWindow* window = nativeWindowOf(form)) native_ = window->createSlider(*this);
    attach(native_.get());
    // Gives the native side the starting range, 0 to 100.
    if (native_) native_->setRange(min_, max_);
}

Slider::~Slider() = default;

void Slider::setRange(int Min, int Max) {
    min_ = Min;
    // setRange(5, 2) gives 5 to 5, as std::clamp needs ordered bounds.
    max_ = std::max(Min, Max);
    if (native_) native_->setRange(min_, max_);
    // Pulls the old value in: 80 becomes 50 under 0 to 50.
    setValue(value_);
}

void Slider::setValue(int Value) {
    value_ = std::clamp(Value, min_, max_);
    if (native_) native_->setValue(value_);
}

void Slider::changed(int value) {
    value_ = std::clamp(value, min_, max_);
    if (onChange) runHandler(toolkit_, onChange);
}

}  // namespace zk

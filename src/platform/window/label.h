#pragma once
// A label: text that wraps at word boundaries within the label's bounds,
// from its top-left corner. Takes no focus.

#include <memory>
#include <string>

#include "platform/window/control.h"

namespace zk {

class NativeLabel : public NativeControl {
public:
    virtual void setCaption(const std::string& caption) = 0;
};

class Label : public Control {
public:
    explicit Label(Window& form);
    ~Label() override;
    void setCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }

private:
    std::string caption_;
    std::unique_ptr<NativeLabel> native_;
};

}  // namespace zk

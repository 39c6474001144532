#pragma once
// A label: text that wraps at word boundaries within the label's bounds,
// from its top-left corner. Takes no focus.

#include <string>

#include <QLabel>

#include "platform/control.h"

namespace zk {

class Label : public Control {
public:
    explicit Label(Window& form);
    void setCaption(const std::string& caption);
    std::string Caption() const;
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace zk

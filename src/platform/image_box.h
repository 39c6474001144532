#pragma once
// An image box: shows a picture at the picture's own size, not scaled. The box
// takes the picture's size (and its border's) and keeps its top-left corner.

#include <QLabel>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/window.h"

namespace zk {

class ImageBox : public Control {
public:
    explicit ImageBox(Window& form);
    // vbBSNone or vbFixedSingle, a one-pixel line around the picture.
    void setBorderStyle(BorderStyles style);
    void setPicture(const Picture& picture);
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace zk

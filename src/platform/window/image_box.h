#pragma once
// An image box: shows a picture at the picture's own size, not scaled. The box
// takes the picture's size (and its border's) and keeps its top-left corner.

#include <memory>

#include "platform/files/image.h"
#include "platform/window/control.h"
#include "platform/window/window.h"

namespace zk {

class NativeImageBox : public NativeControl {
public:
    virtual void setBorderStyle(BorderStyles style) = 0;
    virtual void setPicture(const Image& picture) = 0;
};

class ImageBox : public Control {
public:
    explicit ImageBox(Window& form);
    ~ImageBox() override;
    // vbBSNone or vbFixedSingle, a one-pixel line around the picture.
    void setBorderStyle(BorderStyles style);
    void setPicture(const Image& picture);

private:
    std::unique_ptr<NativeImageBox> native_;
};

}  // namespace zk

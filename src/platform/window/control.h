#pragma once
// The base of the controls a window holds (labels, list boxes, image boxes,
// push buttons), placed in twips from the client area's top-left corner. A
// control keeps what the game reads back from it (a caption, the list's
// entries). On screen the toolkit gives it a native side that shows it;
// headless it has none and only keeps those values.

#include <memory>

namespace zk {

class NativeWindow;
class Window;

// The toolkit's side of a control.
class NativeControl {
public:
    virtual ~NativeControl() = default;
    // Position and size in twips.
    virtual void move(int left, int top, int width, int height) = 0;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Position and size in twips.
    void Move(int Left, int Top, int Width, int Height);

    // The toolkit's side; nullptr when headless.
    NativeControl* native() const { return native_; }

protected:
    Control() = default;
    // The native side a control's constructor had made: a window on screen
    // makes one, a headless window none.
    static NativeWindow* nativeWindowOf(Window& form);
    void attach(NativeControl* native) { native_ = native; }

private:
    NativeControl* native_ = nullptr;
};

}  // namespace zk

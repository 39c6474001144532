/*
 * Makes a window's native side once, on demand, through its toolkit. Show runs Load, which makes
 * that side before Form_Load; without one, only the flags change.
 */
#include "platform/window/window.h"

#include "platform/runtime/errors.h"

namespace zk {

int twipsPerUnit(ScaleModes mode) {
    switch (mode) {
    case vbTwips: return 1;
    case vbPoints: return 20;
    case vbPixels: return kTwipsPerPixel;
    }
    return 1;
}

// ownToolkit_ is declared before toolkit_, so it is already set when get() reads it.
Window::Window() : ownToolkit_(std::make_unique<HeadlessToolkit>()), toolkit_(ownToolkit_.get()) {}

Window::Window(Toolkit& toolkit) : toolkit_(&toolkit) {}

Window::~Window() = default;

void Window::showWith(Toolkit& toolkit) {
    if (nativeMade_)
        raise(ErrorKind::PlatformFailure, errortext("errors", "a window already shown cannot change its toolkit"));
    toolkit_ = &toolkit;
}

NativeWindow* Window::nativeWindow() {
    if (!nativeMade_) {
        // A flag of its own, because native_ stays null when headless.
        nativeMade_ = true;
        native_ = toolkit_->createWindow(*this);
    }
    return native_.get();
}

void Window::Load() {
    if (loaded_) return;
    // Set before Form_Load, so a handler calling Show does not load again.
    loaded_ = true;
    nativeWindow();
    Form_Load();
}

void Window::Show() {
    Load();
    visible_ = true;
    if (native_) native_->show();
}

void Window::Hide() {
    visible_ = false;
    if (native_) native_->hide();
}

}  // namespace zk

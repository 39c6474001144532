/*
 * Loads a window once and passes showing and hiding on to its native side, if any.
 */
#include "platform/window.h"

namespace zk {

Window::~Window() = default;

void Window::Load() {
    if (loaded_) return;
    // Set first, so a Form_Load that calls Show() does not load again.
    loaded_ = true;
    native_ = toolkit().createWindow(*this);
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

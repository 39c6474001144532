/*
 * Holds a Qt widget in a window's client area, converting twips to whole pixels when placing it.
 */
#include "platform/control.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/qt_native_window.h"
#include "platform/window.h"

namespace zk {

namespace {
int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }
}  // namespace

Control::Control(QWidget* widget) : widget_(widget) {}

// Qt deletes child widgets with their parent; the pointer is then already null and this delete
// does nothing.
Control::~Control() { delete widget_.data(); }

QWidget* Control::clientAreaOf(Window& form) {
    auto* native = dynamic_cast<QtNativeWindow*>(form.nativeWindow());
    if (!native) raise(ErrorKind::PlatformFailure, "a control needs a window on screen");
    return native->clientArea();
}

void Control::Move(int Left, int Top, int Width, int Height) {
    widget_->setGeometry(pixels(Left), pixels(Top), pixels(Width), pixels(Height));
}

}  // namespace zk

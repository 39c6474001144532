#include "platform/qt/gamepad_link.h"

#include <chrono>

namespace zk {

namespace {
// Often enough that a pad feels as quick as the keyboard.
constexpr int kPollMs = 8;
}  // namespace

GamepadLink::GamepadLink() {
    if (!pads_.available()) return;
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(kPollMs);
}

void GamepadLink::poll() { pads_.poll(*this, std::chrono::steady_clock::now()); }

void GamepadLink::padKey(int16_t code, bool down) {
    if (QtNativeWindow* window = QtNativeWindow::active()) window->padKey(code, down);
}

void GamepadLink::padLook(double dx, double dy) {
    QtNativeWindow* window = QtNativeWindow::active();
    if (looking_ && looking_ != window) looking_->padLookEnd();
    looking_ = window;
    if (window) window->padLook(dx, dy);
}

void GamepadLink::padLookEnd() {
    if (looking_) looking_->padLookEnd();
    looking_ = nullptr;
}

}  // namespace zk

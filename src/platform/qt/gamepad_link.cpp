#include "platform/qt/gamepad_link.h"

#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/keys/key_table.h"
#include "platform/qt/qt_toolkit.h"

namespace zk {

namespace {
// Often enough that a pad feels as quick as the keyboard.
constexpr int kPollMs = 8;
}  // namespace

GamepadLink::GamepadLink(const QtToolkit& toolkit) : toolkit_(toolkit) {
    if (!pads_.available()) return;
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(kPollMs);
}

void GamepadLink::poll() { pads_.poll(*this, std::chrono::steady_clock::now()); }

void GamepadLink::padKey(int16_t code, bool down) {
    if (QtNativeWindow* window = toolkit_.activeWindow()) {
        window->padKey(code, down);
        return;
    }
    // A message box of the game ("You Win", an error) is up: the south button
    // presses its button, so that play goes on without the keyboard.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
    if (!box || code != padkeyof(PadInput::south) || !down) return;
    QAbstractButton* button = box->defaultButton();
    if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
    if (button) button->click();
}

void GamepadLink::padLook(double dx, double dy) {
    QtNativeWindow* window = toolkit_.activeWindow();
    if (looking_ && looking_ != window) looking_->padLookEnd();
    looking_ = window;
    if (window) window->padLook(dx, dy);
}

void GamepadLink::padLookEnd() {
    if (looking_) looking_->padLookEnd();
    looking_ = nullptr;
}

}  // namespace zk

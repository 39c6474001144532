#pragma once
// The gamepads wired into the Qt toolkit: polled at every message step of the
// game's loop and, while Qt's own event loop runs (the launcher, a message
// box), by a timer. What they report goes to the active window of the game,
// as the keyboard's keys go to the window with the keyboard focus. While a
// message box is the active window, the south button presses its OK; while
// no window of the game is active, the pads do nothing.

#include <memory>

#include <QPointer>
#include <QTimer>

#include "platform/gamepad/gamepads.h"
#include "platform/qt/native_window.h"

namespace zk {

class QtToolkit;

class GamepadLink : public GamepadSink {
public:
    // The pads of toolkit's windows; toolkit outlives the link.
    explicit GamepadLink(const QtToolkit& toolkit);
    void poll();

    void padKey(int16_t code, bool down) override;
    void padLook(double dx, double dy) override;
    void padLookEnd() override;

private:
    const QtToolkit& toolkit_;
    Gamepads pads_;
    QTimer timer_;
    // The window a right-stick drag is going on in.
    QPointer<QtNativeWindow> looking_;
};

}  // namespace zk

#pragma once
// The toolkit of the game on screen, over Qt Widgets. Install it with
// setToolkit once the QApplication exists.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/gl/gl_render_driver.h"
#include "platform/window/toolkit.h"

class QSocketNotifier;

namespace zk {

class GamepadLink;

class QtToolkit : public Toolkit {
public:
    // Asks the window system to report a held key's repeats as presses only,
    // ends the program when the connection to it is lost or a stop signal
    // comes, and starts reading the gamepads. capture: whether the render
    // drivers of its windows keep each frame for image() (tests and tools
    // ask for it; the game never does).
    explicit QtToolkit(FrameCapture capture = FrameCapture::off);
    ~QtToolkit() override;
    std::unique_ptr<NativeWindow> createWindow(Window& window) override;
    // Sends every posted event and handles every pending window-system event
    // and gamepad event, then returns; it never waits for events.
    void doEvents() override;
    // A modal box titled "Zeffik3D" with the text as plain text and one OK
    // button, over the active window, which has the keyboard again once the
    // box is closed.
    void MsgBox(const std::string& text) override;
    void MsgBoxUntil(const std::string& text, std::chrono::steady_clock::time_point until) override;
    void Beep() override;
    // Through the translators Qt has installed (platform/qt/translations.h).
    std::string translate(const char* context, const char* text) const override;
    // Ends the process at once: the windows and the game go with it.
    [[noreturn]] void End(int status) override;

    // For the render targets made from now on.
    void setFrameCapture(FrameCapture capture) { capture_ = capture; }
    FrameCapture frameCapture() const { return capture_; }

private:
    void showBox(const std::string& text, std::optional<std::chrono::steady_clock::time_point> until);

    std::unique_ptr<GamepadLink> gamepads_;
    std::unique_ptr<QSocketNotifier> stopSignals_;
    FrameCapture capture_;
};

}  // namespace zk

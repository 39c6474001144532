#pragma once
// The toolkit of the game on screen, over Qt Widgets. Make it once the
// QApplication exists, and hand it to the windows (the launcher, whose game
// window takes it too); one at a time.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QPointer>

#include "platform/gl/gl_render_driver.h"
#include "platform/runtime/kept_settings.h"
#include "platform/window/toolkit.h"

class QEventLoop;
class QSocketNotifier;

namespace zk {

class DisplayLoss;
class GamepadLink;
class QtNativeWindow;

class QtToolkit : public Toolkit {
public:
    // Asks the window system to report a held key's repeats as presses only,
    // ends the program when the connection to it is lost or a stop signal
    // comes, and starts reading the gamepads. Its windows keep what the
    // player chose of them (F11's full screen) in kept, which outlives it,
    // and its player plays with the keys kept there (window/kept_keys.h).
    // capture: whether the render drivers of its windows keep each frame
    // for image() (tests and tools ask for it; the game never does).
    explicit QtToolkit(KeptSettings& kept, FrameCapture capture = FrameCapture::off);
    ~QtToolkit() override;
    std::unique_ptr<NativeWindow> createWindow(Window& window) override;
    // Sends every posted event and handles every pending window-system event
    // and gamepad event, then returns; it never waits for events.
    void doEvents() override;
    // A modal box titled "Zeffik3D" with the text as plain text and one OK
    // button, over the active window, which has the keyboard again once the
    // box is closed.
    void MsgBox(const std::string& text) override;
    bool AskYesNo(const std::string& question) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& offered) override;
    std::string OpenFileName(const std::string& caption, const std::string& filter) override;
    void MsgBoxUntil(const std::string& text, std::chrono::steady_clock::time_point until) override;
    void Beep() override;
    // Through the translators Qt has installed (startup/translations.h).
    std::string translate(const char* context, const char* text) const override;
    // The program is to end: every message box it shows closes, and exec()
    // returns once the game's loop has gone back to it.
    void quit(int status) override;
    // From Qt's event loop, after the event handled now.
    void later(const std::function<void()>& task) override;
    // Handles events until the program is asked to end, and returns the
    // status it ends with; at once when that was asked for already. Qt's
    // own quit (the last window closed, say) ends it with status 0.
    int exec();

    // For the render targets made from now on.
    void setFrameCapture(FrameCapture capture) { capture_ = capture; }
    FrameCapture frameCapture() const { return capture_; }
    // The window of the game that is the active window, if any.
    QtNativeWindow* activeWindow() const;
    KeptSettings& kept() const { return kept_; }
    // A native window is made and goes; every one of them is the game's.
    void windowMade(QtNativeWindow* window) { windows_.push_back(window); }
    void windowGone(QtNativeWindow* window) { std::erase(windows_, window); }

private:
    void showBox(const std::string& text, std::optional<std::chrono::steady_clock::time_point> until);

    KeptSettings& kept_;
    std::vector<QtNativeWindow*> windows_;
    // The boxes open now, innermost last, and the loop of exec() while it runs.
    std::vector<QPointer<QMessageBox>> boxes_;
    QEventLoop* loop_ = nullptr;
    std::unique_ptr<DisplayLoss> displayLoss_;
    std::unique_ptr<GamepadLink> gamepads_;
    std::unique_ptr<QSocketNotifier> stopSignals_;
    FrameCapture capture_;
};

}  // namespace zk

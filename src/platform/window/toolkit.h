#pragma once
// What the game needs from a windowing toolkit: native windows for the Window
// base, the message-processing step, a modal message box, the system beep and
// ending the program. The headless toolkit has no windows (a window made
// without a toolkit has one of its own); the game's main() makes the Qt
// toolkit and hands it to the launcher, whose game window takes it too.
//
// Ending the program is a request that the toolkit keeps: once it is made, no
// handler of its windows runs any more and no message box opens, the game's
// main loop returns at its next step (world/pass/main_loop.h), and whoever
// runs the toolkit's loop (main, a tool, a test) takes the status from
// quitstatus() and goes home, its objects going in order. Only a lost display
// ends the process at once (EndAtOnce), as the window system's library would
// otherwise end it itself.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/keys/player_keys.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/stop_signals.h"
#include "platform/window/input_tap.h"
#include "platform/window/key_presses.h"
#include "platform/window/wheel_turns.h"

namespace zk {

class CheckBox;
class ComboBox;
class CommandButton;
class ImageBox;
class KeyButton;
class Label;
class ListBox;
class NativeCheckBox;
class NativeComboBox;
class NativeCommandButton;
class NativeImageBox;
class NativeKeyButton;
class NativeLabel;
class NativeListBox;
class NativeSlider;
class Slider;
class RenderSurface;
class Window;

// The toolkit's side of a window.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The native sides of the window's controls, shown in its client area;
    // nullptr from a window that shows no controls.
    virtual std::unique_ptr<NativeLabel> createLabel(Label& label);
    virtual std::unique_ptr<NativeListBox> createListBox(ListBox& list);
    virtual std::unique_ptr<NativeImageBox> createImageBox(ImageBox& box);
    virtual std::unique_ptr<NativeCommandButton> createCommandButton(CommandButton& button);
    virtual std::unique_ptr<NativeSlider> createSlider(Slider& slider);
    virtual std::unique_ptr<NativeCheckBox> createCheckBox(CheckBox& box);
    virtual std::unique_ptr<NativeComboBox> createComboBox(ComboBox& box);
    virtual std::unique_ptr<NativeKeyButton> createKeyButton(KeyButton& button);
    // What a render device draws on to show its image in the client area
    // (see platform/scene/render_driver.h); nullptr before the window is
    // first shown, and from a window nothing can draw on.
    virtual std::shared_ptr<RenderSurface> renderSurface();
    // The QWindow* of the client area (Qt toolkit), to be cast back by the
    // caller; nullptr before the window is first shown.
    //
    // For a window with OpenGLClientArea set (the game window) it is a QWindow
    // of its own, surface type QSurface::OpenGLSurface, that fills the client
    // area exactly (643 x 586 logical pixels for the game window) and that no
    // one else paints: make a QOpenGLContext current on it and swap buffers.
    // Its size is the client area's; multiply by devicePixelRatio() for
    // framebuffer pixels. It is exposed by the time Form_Resize first runs, and
    // it lives as long as the window. Its key and mouse events are the
    // window's: the toolkit turns them into Form_Key* and Form_Mouse*.
    //
    // For other windows it is the top-level QWindow behind the widgets.
    virtual void* nativeHandle() const = 0;
};

// What watches the game's own calls to a toolkit (the run recorder): each
// message box as it opens, and the end of the program before it ends.
struct ToolkitWatcher {
    std::function<void(const std::string& text)> messagebox;
    std::function<void(int status)> ending;
};

// The toolkit a window is shown with. Each toolkit is an object of its own
// with its own parts (the watcher of its calls, the input tap, the count of
// key presses, the player's keys), so that two games in one process never see each other's.
class Toolkit {
public:
    Toolkit() = default;
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    virtual ~Toolkit() = default;
    // A native window delivering its events to window; nullptr when headless.
    virtual std::unique_ptr<NativeWindow> createWindow(Window& window) = 0;
    // Dispatches every pending window message to its handler, then returns.
    virtual void doEvents() = 0;
    // Modal box with one OK button, titled with the application's name.
    // A carriage return in text starts a new line.
    virtual void MsgBox(const std::string& text) = 0;
    // The same box, closed by itself at until as if OK were pressed then,
    // unless it was closed sooner; at once when until has passed. Without
    // windows there is no box to keep open.
    virtual void MsgBoxUntil(const std::string& text, std::chrono::steady_clock::time_point until);
    virtual void Beep() = 0;
    // Asks the program to end with status (see above); the first request
    // holds, a later one changes nothing. A toolkit with a loop of its own
    // also leaves it and closes its open message boxes.
    virtual void quit(int status);
    // Runs task once the call running now has returned to the toolkit's own
    // loop (a window taken down from outside its own handlers); at once
    // without such a loop.
    virtual void later(const std::function<void()>& task) { task(); }
    // The status the program ends with once asked to end, else nothing.
    virtual std::optional<int> quitstatus() const { return quit_; }
    bool quitting() const { return quitstatus().has_value(); }
    // Forgets a request to end: for a test that plays one game after
    // another with one toolkit. The game itself never takes one back.
    void forgetquit() { quit_.reset(); }
    // A modal question with Yes and No buttons, titled as MsgBox; true for
    // Yes. Without windows nobody answers, which is No.
    virtual bool AskYesNo(const std::string& /*question*/) { return false; }
    // A modal box asking for one line of text with prompt above it, offered
    // filled in; nothing when it is cancelled (and always without windows).
    virtual std::optional<std::string> InputBox(const std::string& /*prompt*/, const std::string& /*offered*/) {
        return std::nullopt;
    }
    // A file the player picks in the system's dialog, titled caption and
    // showing the files filter matches ("Levels (*.txt)"); empty when
    // cancelled (and always without windows).
    virtual std::string OpenFileName(const std::string& /*caption*/, const std::string& /*filter*/) { return {}; }
    // text in the player's language, as the translators wrote it under
    // context; text itself when there is no translation (the C and English
    // locales, and always without windows). See window/translation.h.
    virtual std::string translate(const char* context, const char* text) const;

    ToolkitWatcher& watcher() { return watcher_; }
    // The tap every key and mouse event of its windows passes
    // (window/input_tap.h); empty lets everything through.
    InputTap& inputtap() { return tap_; }
    const InputTap& inputtap() const { return tap_; }
    // The first presses its windows received (window/key_presses.h).
    KeyPresses& presses() { return presses_; }
    const KeyPresses& presses() const { return presses_; }
    // The mouse wheel's turns over its windows (window/wheel_turns.h).
    WheelTurns& wheel() { return wheel_; }
    const WheelTurns& wheel() const { return wheel_; }
    // The keys its player plays with (keys/player_keys.h): a key its windows
    // receive from the keyboard reaches them as the written key it stands
    // for, before the tap sees it. The written keys unless set.
    PlayerKeys& playerkeys() { return playerKeys_; }
    const PlayerKeys& playerkeys() const { return playerKeys_; }

private:
    ToolkitWatcher watcher_;
    PlayerKeys playerKeys_;
    InputTap tap_;
    KeyPresses presses_;
    WheelTurns wheel_;
    std::optional<int> quit_;
};

// Without windows: message boxes go to standard error.
class HeadlessToolkit : public Toolkit {
public:
    std::unique_ptr<NativeWindow> createWindow(Window&) override { return nullptr; }
    void doEvents() override {}
    void MsgBox(const std::string& text) override;
    void Beep() override;
};

// The calls the game makes, watched as they go to toolkit.
inline void MsgBox(Toolkit& toolkit, const std::string& text) {
    if (const auto& watch = toolkit.watcher().messagebox) watch(text);
    toolkit.MsgBox(text);
}
// The end of the program, watched once (a second request changes nothing).
// It returns: the caller goes back at once, and everything above it sees
// toolkit.quitting().
inline void End(Toolkit& toolkit, int status = 0) {
    if (toolkit.quitting()) return;
    if (const auto& watch = toolkit.watcher().ending) watch(status);
    toolkit.quit(status);
}
// The end when the process cannot go on (the display is gone, and its
// library would end the program itself): watched as any other, then the
// process ends here, its objects left to the system.
[[noreturn]] void EndAtOnce(Toolkit& toolkit, int status);
// A stop signal came (platform/runtime/stop_signals.h): the end is watched as
// any other, with the status a shell gives a program the signal ended (128
// and the signal). Whoever runs the toolkit's loop ends the program by the
// signal itself once its objects are gone (dieofsignal).
inline void EndBySignal(Toolkit& toolkit, int signal) { End(toolkit, 128 + signal); }
// The game ends when a stop signal has come.
inline void EndIfAskedTo(Toolkit& toolkit) {
    if (const int signal = caughtstopsignal()) EndBySignal(toolkit, signal);
}

// An error that nothing handles: shows its message and ends the program with
// status 1. A run-time error's words are shown in the toolkit's language.
void unhandledError(Toolkit& toolkit, const char* message);
void unhandledError(Toolkit& toolkit, const RuntimeError& error);

// Runs a handler; an error escaping it is an unhandled error. Toolkits run
// every event through this, so that no exception reaches their event loop.
// Once the program is ending no handler runs.
template <typename Handler>
void runHandler(Toolkit& toolkit, Handler&& handler) {
    if (toolkit.quitting()) return;
    try {
        handler();
    } catch (const RuntimeError& e) {
        unhandledError(toolkit, e);
    } catch (const std::exception& e) {
        unhandledError(toolkit, e.what());
    } catch (...) {
        unhandledError(toolkit, "Unexpected error");
    }
}

}  // namespace zk

#pragma once
// Helpers of the window tests: a program folder of real files, a window that
// records the events its handlers get, and the X11 requests a window manager
// would make.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "../wait_until.h"
#include "platform/qt/native_window.h"
#include "platform/runtime/game_files.h"
#include "platform/window/window.h"
#include "x11_only.h"

struct xcb_connection_t;

namespace zk::test {

// The folder of this test run, made on first use, and its removal (by the
// process that made it only).
const std::filesystem::path& runFolder();
void removeRunFolder();

// The Qt toolkit this test program shows its windows with (gui_main.cpp
// makes it once the QApplication exists), as the game's main() makes its own.
Toolkit& screenToolkit();
void showWindowsWith(Toolkit& toolkit);

// A fresh folder, the program folder of files while it lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    const std::filesystem::path& path() const { return path_; }
    GameFiles files;
    void write(const std::string& name, const std::string& text = "") const;
    // A JPEG picture of the given size.
    void writePicture(const std::string& name, int width, int height) const;

private:
    std::filesystem::path path_;
};

// Records every handler call as a line: "load", "resize", "down 38 1",
// "up 38 0", "mousedown 1 0 75 30", "mousemove 3 0 78 39", "mouseup 2 0 75 30".
class ProbeWindow : public Window {
public:
    // On this test program's toolkit, or on toolkit.
    ProbeWindow() : ProbeWindow(screenToolkit()) {}
    explicit ProbeWindow(Toolkit& toolkit);
    void Form_Load() override { events.push_back("load"); }
    void Form_Resize() override;
    void Form_KeyDown(int16_t KeyCode, int16_t Shift) override;
    void Form_KeyUp(int16_t KeyCode, int16_t Shift) override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

    QtNativeWindow* qt() const { return static_cast<QtNativeWindow*>(native()); }
    QWidget* widget() const { return qt()->clientArea(); }
    QWindow* surface() const { return qt()->surface(); }
    QWindow* topLevel() const { return widget()->windowHandle(); }
    // Events other than "load" and "resize".
    std::vector<std::string> input() const;

    std::vector<std::string> events;
    // Whether the window was visible and its client area exposed at each
    // Form_Resize.
    std::vector<bool> onScreenAtResize;
};

// Shows window and waits for its first Form_Resize.
void showAndWaitForResize(ProbeWindow& window);

// Makes widget's window the active one and tells whether it is. On X11 the
// window manager activates it, which this waits for. The headless Wayland
// compositor has no seat to activate a window with, so there Qt is told
// itself: what the game does with the active window can be tested, not the
// compositor's activation.
bool activate(QWidget* widget);

// Once the display server has answered everything this program asked of it
// so far, and Qt has handled what the server sent meanwhile: whatever the
// window system was to do about the test's last requests (a resize, a key
// pressed through xdotool) has been done. How a test waits to see that
// something does not come.
void settle();

// The end of the program that a test brings about on the screen toolkit
// (Escape, a closed window, an error nothing handles): the status it asks
// for, and, once it goes, the toolkit taken back for the tests after it.
class ProgramEnd {
public:
    ProgramEnd();
    ~ProgramEnd();
    ProgramEnd(const ProgramEnd&) = delete;
    ProgramEnd& operator=(const ProgramEnd&) = delete;
    // Handles events until the program is asked to end, for up to
    // timeoutMs; then the status it ends with, or nothing.
    std::optional<int> status(int timeoutMs = kWaitMs) const;
};

// Milliseconds of the rules' clock a run's recording holds so far, 0 for a
// file that is not there (yet) or holds no reading of the clock.
uint32_t playedMs(const std::filesystem::path& recording);

// What the window manager sends when the title bar's close button is pressed;
// on Wayland, the close event Qt makes of the compositor's request.
void closeFromTitleBar(QWindow* window);
void closeFromTitleBar(uint32_t xWindow);

// A mapped top-level window of another process: its X id, title and size.
struct ProcessWindow {
    uint32_t id;
    std::string title;
    QSize size;
};
// On this program's display, or on the display of connection.
std::vector<ProcessWindow> windowsOf(qint64 pid, xcb_connection_t* connection = nullptr);

// What another client does when it calls XDestroyWindow on a window.
void destroyFromOutside(uint32_t xWindow, xcb_connection_t* connection = nullptr);
// Unmaps a top-level window and every window inside it (the game window's
// OpenGL surface) from another client: nothing of it is shown any more, as
// when a window manager minimises it.
void hideFromOutside(uint32_t xWindow);

// An X server of the test's own (Xvfb), which it can take away while a
// program shows windows on it.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    // ":N"; empty when the server did not start.
    const QString& name() const { return name_; }
    xcb_connection_t* connection() const { return connection_; }
    // Ends the server: its clients' connections close, as in a crash of the
    // display.
    void kill();

private:
    QProcess server_;
    QString name_;
    xcb_connection_t* connection_ = nullptr;
};

// A Wayland compositor of the test's own (a headless Weston in the test's
// XDG_RUNTIME_DIR), which it can take away while a program is its client.
class PrivateCompositor {
public:
    PrivateCompositor();
    ~PrivateCompositor();
    // Its WAYLAND_DISPLAY; empty when it did not start.
    const QString& name() const { return name_; }
    // Ends the compositor: its clients' connections close, as in a crash.
    void kill();

private:
    QProcess server_;
    QString name_;
};

// The window that has the keyboard focus at the X server.
uint32_t inputFocus();

// While it lives, the X server repeats a held key first after delayMs, then
// every intervalMs; the server's own settings come back after it.
class ServerKeyRepeat {
public:
    ServerKeyRepeat(unsigned delayMs, unsigned intervalMs);
    ~ServerKeyRepeat();
    ServerKeyRepeat(const ServerKeyRepeat&) = delete;
    ServerKeyRepeat& operator=(const ServerKeyRepeat&) = delete;

private:
    unsigned delayMs_ = 0;
    unsigned intervalMs_ = 0;
    bool wasOn_ = true;
};

// The atoms of the window's _NET_WM_STATE, by name.
std::vector<std::string> netWmState(QWindow* window);

// Calls answer with the next modal message box once it is up, then presses
// its OK button.
void answerNextMessageBox(const std::function<void(QMessageBox&)>& answer);

}  // namespace zk::test

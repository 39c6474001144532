#pragma once
// What only an X11 display gives the window tests. The GUI tests run once on
// X11 (Xvfb) and once on a headless Wayland compositor (Weston); there a test
// that needs one of these skips, with the reason.

#include <QGuiApplication>
#include <QString>

namespace zk::test {

inline bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Wayland gives a client no picture of the screen or of its own window.
inline constexpr const char* kNoScreenGrabs = "Wayland gives clients no screen grabs";
// The headless compositor has no seat: no window is activated or gets the
// keyboard focus. (A test that needs only an active window makes one with
// activate(), see gui_fixture.h.)
inline constexpr const char* kNoSeat = "the headless compositor has no seat, so no window gets the keyboard focus";
// The test asks the X server itself: window properties, the server's key
// repeat, its keyboard (xdotool), another client's requests, an X server of
// its own.
inline constexpr const char* kX11Server = "asks the X server itself";
// A window cannot place itself under xdg-shell.
inline constexpr const char* kNoPlacement = "a Wayland window cannot place itself on the screen";
// Wayland has no skip-taskbar hint.
inline constexpr const char* kNoTaskbarHint = "Wayland has no skip-taskbar hint";

}  // namespace zk::test

// Skips the test where the display is not X11, saying why.
#define ZK_SKIP_UNLESS_X11(reason) \
    if (!::zk::test::onX11()) GTEST_SKIP() << (reason)

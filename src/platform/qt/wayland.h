#pragma once
// What the game does when its Wayland compositor goes away. On other window
// systems it does nothing.

namespace zk {

// A lost connection to the compositor ends the program with status 1 and
// "Zeffik3D: the connection to the display NAME was lost" on standard error,
// NAME being WAYLAND_DISPLAY's (wayland-0 when unset). Qt 6.4 would end it
// itself with status 1 after a warning of its own ("The Wayland connection
// broke..."), which is how the loss shows here. Call once the QGuiApplication
// exists.
void endWhenTheCompositorIsLost();

}  // namespace zk

#pragma once
// How the game's windows name themselves to the desktop: the desktop entry's
// id (io.github.zeffik3d.Zeffik3D) as the Wayland app id and as the X11
// window class (WM_CLASS, which the entry's StartupWMClass names), the
// caption "Zeffik3D", and the game's icon on every window (_NET_WM_ICON on
// X11; under Wayland the compositor takes the icon from the desktop entry).
// The icon comes from the Qt resources the executable links (zeffik_icons).
// Call once the QApplication exists, before the first window is made.

namespace zk {

void presentAsTheDesktopEntry();

}  // namespace zk

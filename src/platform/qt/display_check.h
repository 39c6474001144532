#pragma once
// Before Qt opens a window system: the game ends with status 1 and
//   Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)
// or with the display's name in the brackets when neither an X server nor a
// Wayland compositor that Qt would use answers. Qt itself would abort the
// program (status 134) with advice to reinstall it.
//
// When only one of the two answers and the player has not named Qt's
// platform (QT_QPA_PLATFORM), Qt is told to use that one. A platform that
// needs no display (offscreen, vnc, ...) is left to Qt.

namespace zk {

void endUnlessADisplayAnswers();

}  // namespace zk

#pragma once
// Before Qt opens a window system: the game ends with status 1 and
//   Zeffik3D: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)
// or with the display's name in the brackets when neither an X server nor a
// Wayland compositor that Qt would use answers. Qt itself would abort the
// program (status 134) with advice to reinstall it.
//
// When only one of the two answers and the player has not named Qt's
// platform (-platform or QT_QPA_PLATFORM), Qt is told to use that one. A
// platform that needs no display (offscreen, vnc, ...) is left to Qt.

#include <memory>
#include <string>

namespace zk {

// The connection the check made to the X server, kept until Qt has its own:
// an X server with no client left resets itself, and a client connecting
// meanwhile is refused.
class DisplayHold {
public:
    virtual ~DisplayHold() = default;
};

// Keep what it returns until the QApplication exists. platform and x11Display
// are the command line's -platform and -display, which Qt takes before
// QT_QPA_PLATFORM and DISPLAY; empty when not given.
std::unique_ptr<DisplayHold> endUnlessADisplayAnswers(const std::string& platform = {},
                                                      const std::string& x11Display = {});

}  // namespace zk

#pragma once
// Requests to the X11 server that Qt has no API for, and what the game does
// when the server takes its window (display_loss.h: when it goes away). On
// other window systems they do nothing.

#include <cstdint>

class QByteArray;
class QWindow;
struct xcb_connection_t;

namespace zk {

// The atom the server has for name (asked for if it has none yet); 0
// (XCB_ATOM_NONE) when the request fails.
uint32_t internAtom(xcb_connection_t* connection, const char* name);

// Keeps window out of the task bar (_NET_WM_STATE_SKIP_TASKBAR). X11 has no
// window flag for it without side effects: Qt::Tool also makes a utility
// window that stays above the others. Call before the window is mapped: the
// window manager reads the state then.
void skipTaskbar(QWindow* window);

// A held key repeats as further presses only. By default the server sends a
// release before each repeated press, and Qt does not always see that the
// release belongs to a repeat.
void reportRepeatsAsPressesOnly();

// The X window that a native event (as a QAbstractNativeEventFilter gets it)
// reports destroyed; 0 for any other event.
uint32_t destroyedWindow(const QByteArray& eventType, void* message);

}  // namespace zk

#pragma once
// Requests to the X11 server that Qt has no API for. On other window systems
// they do nothing.

class QWindow;

namespace zk {

// Keeps window out of the task bar (_NET_WM_STATE_SKIP_TASKBAR). X11 has no
// window flag for it without side effects: Qt::Tool also makes a utility
// window that stays above the others. Call before the window is mapped: the
// window manager reads the state then.
void skipTaskbar(QWindow* window);

// A held key repeats as further presses only. By default the server sends a
// release before each repeated press, and Qt does not always see that the
// release belongs to a repeat.
void reportRepeatsAsPressesOnly();

}  // namespace zk

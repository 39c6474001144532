#pragma once
// Keeping a window out of the task bar. X11 has no window flag for it without
// side effects (Qt::Tool also makes a utility window that stays above the
// others), so the window asks for _NET_WM_STATE_SKIP_TASKBAR itself. Other
// window systems have no such request; there the call does nothing.

class QWindow;

namespace zk {

// Call before the window is mapped: the window manager reads the state then.
void skipTaskbar(QWindow* window);

}  // namespace zk

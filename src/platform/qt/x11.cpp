/*
 * Speaks X11 directly over the connection Qt holds: it adds a taskbar state to a window, changes
 * how held keys repeat, and picks destroyed windows out of raw events. The functions that send
 * requests ask Qt for its X11 interface first and do nothing without one. No state is kept between
 * calls.
 */
#include "platform/qt/x11.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWindow>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace zk {

// Waits for the server's reply. The 0 has an unknown name created, so XCB_ATOM_NONE means the
// request failed.
uint32_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Qt merges its own states with the ones already on the window when it maps
// it, so the state set here stays. Qt's offscreen platform answers as X11
// without a connection.
void skipTaskbar(QWindow* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;

    std::vector<xcb_atom_t> states;
    const auto cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The length is in bytes, four to an atom: 12 bytes give 3 states.
            states.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (xcb_atom_t s : states)
        if (s == skip) return;
    states.push_back(skip);
    // This replaces the whole list, so the states read above must be in it or they are lost.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
    // xcb may hold requests in its buffer until a flush.
    xcb_flush(connection);
}

// Otherwise X11 sends a release before each repeated press, and a held key looks let go.
void reportRepeatsAsPressesOnly() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
}

uint32_t destroyedWindow(const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t") return 0;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event made with SendEvent; masked off, 0x91 still reads as 0x11, a
    // destroy notice.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return 0;
    return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
}

}  // namespace zk

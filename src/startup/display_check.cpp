/*
 * Finds out, before Qt is started, whether an X server or a Wayland compositor answers, and ends
 * the program when neither does. The platform list decides which of the two are tried, and a list
 * that names neither returns at once. The X connection goes back to the caller still open, while
 * the Wayland one is closed right after the test. A platform chosen here is passed on through the
 * environment, so this has to run before the QApplication is made.
 */
#include "startup/display_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QList>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace zk {

namespace {

class XConnection : public DisplayHold {
public:
    explicit XConnection(const QByteArray& name)
        : connection_(xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr)) {}
    // xcb_connect gives an object even when connecting fails, and that one has to be released too.
    ~XConnection() override {
        if (connection_) xcb_disconnect(connection_);
    }
    bool answers() const { return connection_ && xcb_connection_has_error(connection_) == 0; }

private:
    xcb_connection_t* connection_;
};

// libwayland's own words on a failed connection; the game says its own.
void quiet(const char*, va_list) {}

// As Qt's Wayland platform connects: WAYLAND_DISPLAY, else wayland-0.
bool compositorAnswers() {
    wl_log_set_handler_client(quiet);
    wl_display* display = wl_display_connect(nullptr);
    if (display) wl_display_disconnect(display);
    return display != nullptr;
}

[[noreturn]] void noDisplay(const std::string& what) {
    std::fprintf(stderr, "Zeffik3D: no display to open (%s)\n", what.c_str());
    std::exit(1);
}

}  // namespace

std::unique_ptr<DisplayHold> endUnlessADisplayAnswers(const std::string& platform, const std::string& x11Display) {
    const QByteArray chosen = platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray::fromStdString(platform);
    bool tryX11 = chosen.isEmpty(), tryWayland = chosen.isEmpty();
    // Entries may carry arguments after a colon, which are cut off before comparing. With nothing
    // chosen, the single empty entry matches neither name and both flags stay true.
    for (const QByteArray& entry : chosen.split(';')) {
        const QByteArray platform = entry.split(':').front().trimmed();
        if (platform == "xcb") tryX11 = true;
        if (platform.startsWith("wayland")) tryWayland = true;
    }
    if (!tryX11 && !tryWayland) return nullptr;

    const QByteArray x11Name = x11Display.empty() ? qgetenv("DISPLAY") : QByteArray::fromStdString(x11Display);
    const QByteArray waylandName = qgetenv("WAYLAND_DISPLAY");
    // Qt's Wayland platform tries wayland-0 without WAYLAND_DISPLAY, but only
    // when it is asked for by name.
    std::unique_ptr<XConnection> held;
    if (tryX11 && !x11Name.isEmpty()) held = std::make_unique<XConnection>(x11Name);
    const bool x11 = held && held->answers();
    const bool wayland = tryWayland && (!waylandName.isEmpty() || !chosen.isEmpty()) && compositorAnswers();
    if (chosen.isEmpty() && x11 != wayland) qputenv("QT_QPA_PLATFORM", x11 ? "xcb" : "wayland");
    // When only Wayland answered, held is null or a failed X connection; the caller just keeps it.
    if (x11 || wayland) return held;

    if (x11Name.isEmpty() && waylandName.isEmpty()) noDisplay("DISPLAY and WAYLAND_DISPLAY are unset");
    std::string names;
    if (tryX11 && !x11Name.isEmpty()) names = x11Name.toStdString();
    if (tryWayland && !waylandName.isEmpty()) names += (names.empty() ? "" : ", ") + waylandName.toStdString();
    // Reached when the platform tried has no name set but the other one has, as with "wayland"
    // chosen and only DISPLAY set.
    if (names.empty()) names = tryWayland ? "wayland-0" : "DISPLAY is unset";
    noDisplay(names);
}

}  // namespace zk

#pragma once
// What the game does when its display goes away: a lost connection to the X
// server or to the Wayland compositor ends the program with status 1 and
// "Zeffik3D: the connection to the display NAME was lost" on standard error,
// through EndAtOnce (platform/window/toolkit.h), so that the run being recorded is closed as at
// any end. NAME is the X display's, or WAYLAND_DISPLAY's (wayland-0 when
// unset).
//
// Qt 6.4 would end the program itself with exit(1) and its own words: on X11
// from whichever of its two places sees the loss first (Xlib's I/O error
// handler, or its event dispatcher, a warning and then exit), on Wayland
// after a warning ("The Wayland connection broke..."), from each thread that
// finds the connection broken. On other window systems it does nothing.

#include <mutex>
#include <string>

#include <QString>
#include <QtGlobal>

struct xcb_connection_t;

namespace zk {

class Toolkit;

class DisplayLoss {
public:
    // Watches the display of the QGuiApplication, which exists already;
    // the end goes through toolkit. Qt has one message handler: the newest
    // watch has it until it goes, and then the one before it again.
    explicit DisplayLoss(Toolkit& toolkit);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // Says which display was lost and ends the program. The first thread
    // that finds the display lost ends it; another one waits for that.
    [[noreturn]] void lost();
    // Whether Qt's message says the display was lost.
    bool tellsOfTheLoss(const QString& message) const;
    // Every message goes on to the handler Qt had before.
    void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message) const;

private:
    Toolkit& toolkit_;
    std::string name_;
    xcb_connection_t* x11_ = nullptr;
    bool wayland_ = false;
    std::mutex ending_;
    bool installed_ = false;
    QtMessageHandler previous_ = nullptr;
    DisplayLoss* outer_ = nullptr;
};

}  // namespace zk

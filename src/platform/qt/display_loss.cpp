#include "platform/qt/display_loss.h"

#include <cstdio>

#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include "platform/window/toolkit.h"

namespace zk {

namespace {

// Forced on us: Qt's message handler (qInstallMessageHandler) and Xlib's I/O
// error handler (XSetIOErrorHandler) are bare functions that take nothing of
// ours, so this is the one place they find the watch of the display by: the
// newest one, whose toolkit is in use.
DisplayLoss* qtMessages = nullptr;

void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!qtMessages) return;
    if (qtMessages->tellsOfTheLoss(message)) qtMessages->lost();
    qtMessages->passOn(type, context, message);
}

// Xlib calls it when a request or a read finds the connection closed; it must
// not return.
int xlibLostTheDisplay(::Display*) {
    if (qtMessages) qtMessages->lost();
    std::fprintf(stderr, "Zeffik3D: the connection to the display was lost\n");
    std::_Exit(1);
}

}  // namespace

DisplayLoss::DisplayLoss(Toolkit& toolkit) : toolkit_(toolkit) {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        x11_ = x11->connection();
        name_ = x11->display() ? DisplayString(x11->display()) : qgetenv("DISPLAY").toStdString();
        if (x11->display()) XSetIOErrorHandler(xlibLostTheDisplay);
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        wayland_ = true;
        name_ = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")).toStdString();
    } else {
        return;
    }
    outer_ = qtMessages;
    qtMessages = this;
    previous_ = qInstallMessageHandler(qtMessage);
    installed_ = true;
}

DisplayLoss::~DisplayLoss() {
    if (!installed_) return;
    qInstallMessageHandler(previous_);
    qtMessages = outer_;
}

void DisplayLoss::passOn(QtMsgType type, const QMessageLogContext& context, const QString& message) const {
    if (previous_) previous_(type, context, message);
}

// On X11 Qt warns once before it ends the program on a broken connection; on
// Wayland it warns from each thread that finds the connection broken.
bool DisplayLoss::tellsOfTheLoss(const QString& message) const {
    if (x11_) return xcb_connection_has_error(x11_) != 0;
    return wayland_ && message.startsWith(QLatin1String("The Wayland connection "));
}

void DisplayLoss::lost() {
    // Never unlocked on Wayland: the program ends while it is held, so that
    // Qt's own ending on another thread cannot come first.
    if (wayland_) ending_.lock();
    std::fprintf(stderr, "Zeffik3D: the connection to the display %s was lost\n", name_.c_str());
    // Forced on us: back in Qt or Xlib, they would end the program themselves.
    EndAtOnce(toolkit_, 1);
}

}  // namespace zk

#include "platform/qt/wayland.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <QGuiApplication>
#include <QString>

#include "platform/window/toolkit.h"

namespace zk {

namespace {

std::string compositorName;
QtMessageHandler qtMessages = nullptr;

// Qt warns, from each thread that finds the connection broken, and then ends
// the program; every other message goes on to Qt's own handler. The first
// thread says why and ends it; another one waits for that, so that Qt's own
// ending cannot come first.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("The Wayland connection "))) {
        static std::mutex ending;
        ending.lock();
        std::fprintf(stderr, "Zeffik3D: the connection to the display %s was lost\n", compositorName.c_str());
        // The run being recorded is closed as at any end, then the program ends.
        End(1);
    }
    if (qtMessages) qtMessages(type, context, message);
}

}  // namespace

void endWhenTheCompositorIsLost() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    compositorName = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")).toStdString();
    qtMessages = qInstallMessageHandler(qtMessage);
}

}  // namespace zk

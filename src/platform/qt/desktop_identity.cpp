#include "platform/qt/desktop_identity.h"

#include <QApplication>
#include <QString>

namespace zk {

void presentAsTheDesktopEntry() {
    const QString id = QStringLiteral(ZEFFIK_APP_ID);
    // Qt's X11 platform takes the window class from the application name;
    // the display name keeps the captions as they are.
    QApplication::setApplicationName(id);
    QApplication::setApplicationDisplayName(QStringLiteral("Zeffik3D"));
    QApplication::setDesktopFileName(id);
}

}  // namespace zk

#include "startup/desktop_identity.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QString>

namespace zk {

void presentAsTheDesktopEntry() {
    const QString id = QStringLiteral(ZEFFIK_APP_ID);
    // Qt's X11 platform takes the window class from the application name;
    // the display name keeps the captions as they are.
    QApplication::setApplicationName(id);
    QApplication::setApplicationDisplayName(QStringLiteral("Zeffik3D"));
    QApplication::setDesktopFileName(id);
    // Every size the game was built with (Qt resources under :/icons); the
    // window system picks the one it shows.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {id + QStringLiteral(".png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace zk

#include "platform/files/player_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zk {

namespace {
QString qpath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
}  // namespace

std::optional<std::string> readplayerfile(const std::string& path, std::size_t limit, std::string& error) {
    error.clear();
    const QFileInfo info(qpath(path));
    if (!info.exists()) return std::nullopt;
    if (!info.isFile()) {
        error = path + " is not a regular file";
        return std::nullopt;
    }
    if (std::size_t(info.size()) > limit) {
        error = path + " is larger than any file the game writes";
        return std::nullopt;
    }
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString().toStdString();
        return std::nullopt;
    }
    const QByteArray bytes = file.read(qint64(limit) + 1);
    if (std::size_t(bytes.size()) > limit) {
        error = path + " is larger than any file the game writes";
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool saveplayerfile(const std::string& path, const std::string& bytes, std::string& error) {
    const QString where = qpath(path);
    if (!QDir().mkpath(QFileInfo(where).absolutePath())) {
        error = "cannot make the folder of " + path;
        return false;
    }
    QSaveFile file(where);
    // The bytes are flushed, and the flush checked, before the temporary file
    // takes the name: a commit alone takes it even when the flush failed (a
    // full disk), leaving an empty or cut file in the place of the old one.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.flush();
    if (!written) {
        error = path + ": " + file.errorString().toStdString();
        file.cancelWriting();
        file.commit();  // only removes the temporary file
        return false;
    }
    if (!file.commit()) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

bool renameplayerfile(const std::string& from, const std::string& to) {
    QFile::remove(qpath(to));
    return QFile::rename(qpath(from), qpath(to));
}

}  // namespace zk

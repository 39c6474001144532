#include "startup/player_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMetaType>
#include <QSettings>
#include <QString>

#include "platform/runtime/xdg_folders.h"

namespace zk {

namespace {

// Every value is written out at once: the game ends without unwinding. The
// file is written whole or not at all: QSettings writes a temporary file of
// the same folder, which is read back and takes the file's name only when it
// holds every value (QSettings alone puts an empty or cut file in the old
// one's place when the disk is full).
class SettingsFile : public KeptSettings {
public:
    SettingsFile(const QString& path, KeepFaults& faults) : path_(path), faults_(faults) {}

    std::optional<std::string> value(const std::string& name) const override {
        const QString key = QString::fromStdString(name);
        if (const auto set = set_.find(key); set != set_.end()) return bytesof(*set);
        const QVariant value = QSettings(path_, QSettings::IniFormat).value(key);
        if (!value.isValid()) return std::nullopt;
        return bytesof(value);
    }

    void setValue(const std::string& name, const std::string& value) override {
        set_[QString::fromStdString(name)] = stored(value);
        keep();
    }

private:
    // A value is kept as text when it is UTF-8; one that is not (a file name
    // is bytes) as its bytes, so that it reads back as it was.
    static QVariant stored(const std::string& value) {
        const QByteArray bytes = QByteArray::fromStdString(value);
        const QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() == bytes) return text;
        return bytes;
    }
    static std::string bytesof(const QVariant& value) {
        if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
        return value.toString().toStdString();
    }

    // The values on disk (another game's included), the ones set here over
    // them.
    void keep() {
        QMap<QString, QVariant> values;
        {
            const QSettings kept(path_, QSettings::IniFormat);
            for (const QString& key : kept.allKeys()) values[key] = kept.value(key);
        }
        for (auto it = set_.cbegin(); it != set_.cend(); ++it) values[it.key()] = it.value();
        const QString temporary = path_ + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
        QString why = QStringLiteral("%1 cannot be written").arg(temporary);
        bool whole = false;
        {
            QSettings fresh(temporary, QSettings::IniFormat);
            fresh.clear();
            for (auto it = values.cbegin(); it != values.cend(); ++it) fresh.setValue(it.key(), it.value());
            fresh.sync();
            whole = fresh.status() == QSettings::NoError;
        }
        if (whole) {
            const QSettings back(temporary, QSettings::IniFormat);
            for (auto it = values.cbegin(); whole && it != values.cend(); ++it)
                whole = bytesof(back.value(it.key())) == bytesof(it.value());
            if (!whole) why = QStringLiteral("%1 was cut short: the disk may be full").arg(temporary);
        }
        if (whole && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path_).constData()) != 0) {
            why = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
            whole = false;
        }
        if (!whole) {
            QFile::remove(temporary);
            faults_.tell(errortext("errors", "the settings"), why.toStdString());
        }
    }

    QString path_;
    KeepFaults& faults_;
    QMap<QString, QVariant> set_;  // the values set in this game
};

}  // namespace

std::unique_ptr<KeptSettings> playerSettings(KeepFaults& faults) {
    const QString config = QFile::decodeName(QByteArray::fromStdString(xdgConfigHome()));
    if (config.isEmpty()) return nullptr;
    auto store = std::make_unique<SettingsFile>(config + QStringLiteral("/zeffik3d/zeffik3d.conf"), faults);
    store->speakIn(
        [](const char* english) { return QCoreApplication::translate(kErrorContext, english).toStdString(); });
    return store;
}

std::unique_ptr<KeptSettings> usePlayerFiles(GameFiles& files) {
    // What cannot be kept is said in the player's language.
    files.faults.speakIn(
        [](const char* english) { return QCoreApplication::translate(kErrorContext, english).toStdString(); });
    const QString data = QFile::decodeName(QByteArray::fromStdString(xdgDataHome()));
    const QString config = QFile::decodeName(QByteArray::fromStdString(xdgConfigHome()));
    if (data.isEmpty() || config.isEmpty()) {
        const char* lost = data.isEmpty() && config.isEmpty()
                               ? "neither XDG_DATA_HOME nor XDG_CONFIG_HOME is an absolute path: nothing is kept "
                                 "(settings, best times, runs)"
                           : data.isEmpty()
                               ? "XDG_DATA_HOME is not an absolute path: the best times and runs are not kept"
                               : "XDG_CONFIG_HOME is not an absolute path: the settings are not kept";
        std::fprintf(stderr, "Zeffik3D: HOME is not set to a folder and %s\n", lost);
    }
    if (!data.isEmpty()) {
        files.folders.playerData = QFile::encodeName(data + QStringLiteral("/zeffik3d")).toStdString();
        const QString levels = data + QStringLiteral("/zeffik3d/levels");
        QDir().mkpath(levels);
        files.folders.playerLevels = QFile::encodeName(levels).toStdString();
    }
    auto store = playerSettings(files.faults);
    files.keepSettingsIn(store.get());
    return store;
}

}  // namespace zk

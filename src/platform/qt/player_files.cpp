/*
 * Takes the user's data and configuration locations from QStandardPaths and registers paths under
 * them with the runtime, along with an INI-backed settings store. The two halves are independent:
 * an empty data location skips only the folders, an empty configuration location only the store.
 * The caller owns the store, while the runtime is handed a raw pointer to it.
 */
#include "platform/qt/player_files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "platform/runtime/program_folder.h"

namespace zk {

namespace {

// Every value is written out at once: the game ends without unwinding.
class SettingsFile : public KeptSettings {
public:
    explicit SettingsFile(const QString& path) : settings_(path, QSettings::IniFormat) {}

    std::optional<std::string> value(const std::string& name) const override {
        const QVariant value = settings_.value(QString::fromStdString(name));
        // A key that is absent gives nullopt, which keeps it distinct from a stored empty string.
        if (!value.isValid()) return std::nullopt;
        return value.toString().toStdString();
    }

    void setValue(const std::string& name, const std::string& value) override {
        settings_.setValue(QString::fromStdString(name), QString::fromStdString(value));
        settings_.sync();
    }

private:
    mutable QSettings settings_;
};

}  // namespace

std::unique_ptr<KeptSettings> usePlayerFiles() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) {
        setPlayerDataFolder(QFile::encodeName(data + QStringLiteral("/zeffik3d")).toStdString());
        const QString levels = data + QStringLiteral("/zeffik3d/levels");
        // Makes missing parents too; the result is ignored, so the path is registered below even
        // if this fails.
        QDir().mkpath(levels);
        setPlayerLevelFolder(QFile::encodeName(levels).toStdString());
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return nullptr;
    auto store = std::make_unique<SettingsFile>(config + QStringLiteral("/zeffik3d/zeffik3d.conf"));
    setKeptSettings(store.get());
    return store;
}

}  // namespace zk

#include "startup/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "platform/runtime/program_folder.h"

namespace zk {

namespace {

// Qt's own words that a player reads, which the game's translations carry
// under Qt's contexts, so that no Qt translation package is needed. Held as
// text, not pointers, so that the list is read-only data.
[[maybe_unused]] constexpr char kQtWords[][48] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

}  // namespace

std::string translationsFolder() { return installedProgramFolder() + "/translations"; }

std::unique_ptr<QTranslator> useThePlayersLanguage(const std::string& folder) {
    auto translator = std::make_unique<QTranslator>();
    const QString in = QFile::decodeName(folder.c_str());
    if (!translator->load(QLocale(), QStringLiteral("zeffik3d"), QStringLiteral("_"), in)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace zk

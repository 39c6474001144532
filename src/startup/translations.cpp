#include "startup/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "platform/runtime/program_folder.h"
#include "platform/window/translation.h"

namespace zk {

namespace {

// Qt's own words that a player reads, which the game's translations carry
// under Qt's contexts, so that no Qt translation package is needed.
[[maybe_unused]] constexpr const char* kQtWords[] = {
    translatable("QPlatformTheme", "OK"),
    translatable("QCommandLineParser", "Usage: %1"),
    translatable("QCommandLineParser", "[options]"),
    translatable("QCommandLineParser", "Options:"),
    translatable("QCommandLineParser", "Arguments:"),
    translatable("QCommandLineParser", "Displays help on commandline options."),
    translatable("QCommandLineParser", "Displays help including Qt specific options."),
    translatable("QCommandLineParser", "Displays version information."),
    translatable("QCommandLineParser", "Unknown option '%1'."),
    translatable("QCommandLineParser", "Unknown options: %1."),
    translatable("QCommandLineParser", "Missing value after '%1'."),
    translatable("QCommandLineParser", "Unexpected value after '%1'."),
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

/*
 * Turns the command line into the script's path and an optional data folder, using Qt's parser
 * without a QCoreApplication. Syntax errors are dealt with first, then help and version, and only
 * then the script and the folder. A caller gets a result only for a usable command line, since the
 * other outcomes end the process.
 */
#include "replay_options.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace zk::replay {

namespace {

// Does not return, so the checks below can go on without an else: after the one for an empty list,
// scripts.front() has an element.
[[noreturn]] void usageError(const QString& message) {
    std::fprintf(stderr, "zeffik-replay: %s (see zeffik-replay --help)\n", qPrintable(message));
    std::exit(2);
}

}  // namespace

ReplayOptions readReplayCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays Zeffik3D's rules headless from a script of commands, with a clock\n"
                       "the script sets, or plays a recorded run, and prints one line for every update."));
    // Not Qt's help option, whose --help-all would speak of options the tool has not.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Read the game's data files (models, textures, levels) from <dir>."),
                                  QStringLiteral("dir"));
    parser.addOption(data);
    parser.addPositionalArgument(QStringLiteral("script"),
                                 QStringLiteral("A script of commands, or a recorded run (.zrun)."));

    // parse() only reports a failure, where process() would end the tool with Qt's own status.
    // Coming first, it refuses an unknown option even beside --help.
    if (!parser.parse(arguments)) usageError(parser.errorText());
    if (parser.isSet(help)) {
        // Without a QCoreApplication the parser cannot tell the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("zeffik-replay"));
        std::fputs(qPrintable(text), stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("zeffik-replay (Zeffik3D) %s\n", ZEFFIK_VERSION);
        std::exit(0);
    }
    const QStringList scripts = parser.positionalArguments();
    if (scripts.isEmpty()) usageError(QStringLiteral("no script to play"));
    if (scripts.size() > 1) usageError(QStringLiteral("one script at a time, not %1").arg(scripts.size()));

    ReplayOptions options;
    // Back from QString to the bytes the file system uses for names.
    options.script = QFile::encodeName(scripts.front()).toStdString();
    if (parser.isSet(data)) {
        const QString folder = parser.value(data);
        // "--data=" parses with an empty value, which the caller would take for no --data at all.
        if (folder.isEmpty()) usageError(QStringLiteral("--data needs a folder"));
        options.dataFolder = QFile::encodeName(folder).toStdString();
    }
    return options;
}

}  // namespace zk::replay

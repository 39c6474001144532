/*
 * Turns the program's arguments into StartOptions, or ends the process on the spot. It runs
 * without a QCoreApplication, so it converts the arguments itself and hands them to the parser.
 * Help is answered first, then the version, and only then are the level and the option values
 * checked. Paths leave as bytes in the encoding of file names.
 */
#include "platform/qt/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zk {

namespace {

// Does not return, so the code after a failed check can rely on what was checked.
[[noreturn]] void usageError(const QString& message) {
    std::fprintf(stderr, "zeffik3d: %s (see zeffik3d --help)\n", qPrintable(message));
    std::exit(2);
}

}  // namespace

StartOptions readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A small 3D platform game: steer Zeffik from block to block onto the WIN block.\n"
                       "Without a level the launcher opens and lists the levels to choose from."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Read the game's data files (models, textures, title picture, "
                                                 "levels) from <dir>."),
                                  QStringLiteral("dir"));
    parser.addOption(data);
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Play the recorded run <run> in the game window, as it went, "
                                                   "and end at its end."),
                                    QStringLiteral("run"));
    parser.addOption(replay);
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Write the state after every update to <file>, one line each, "
                                                  "as zeffik-replay prints them."),
                                   QStringLiteral("file"));
    parser.addOption(trace);
    parser.addPositionalArgument(QStringLiteral("level"),
                                 QStringLiteral("A level file to play at once, without the launcher."),
                                 QStringLiteral("[level]"));

    // parse() only returns false on an unknown option or a missing value, where process() would
    // print its own message and exit.
    if (!parser.parse(arguments)) usageError(parser.errorText());
    // addHelpOption() registers help-all as well but returns only the help option, so the other is
    // asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without a QCoreApplication the parser cannot tell the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("zeffik3d"));
        std::fputs(qPrintable(text), stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("Zeffik3D %s\n", ZEFFIK_VERSION);
        std::exit(0);
    }
    const QStringList levels = parser.positionalArguments();
    // Checked after help and version, so that --help with two levels still prints the help.
    if (levels.size() > 1) usageError(QStringLiteral("one level at a time, not %1").arg(levels.size()));

    StartOptions options;
    // Made absolute against the current folder: started in /games, a/b becomes /games/a/b.
    if (!levels.isEmpty()) options.level = QFile::encodeName(QFileInfo(levels.front()).absoluteFilePath()).toStdString();
    if (parser.isSet(data)) {
        const QString folder = parser.value(data);
        // --data= passes the parser with an empty value, which QDir would take as the current
        // folder.
        if (folder.isEmpty()) usageError(QStringLiteral("--data needs a folder"));
        options.dataFolder = QFile::encodeName(QDir(folder).absolutePath()).toStdString();
    }
    if (parser.isSet(replay)) {
        if (!levels.isEmpty()) usageError(QStringLiteral("a level or a replay, not both"));
        // The run's path stays as typed, as the trace's does, so a relative one depends on the
        // working folder when it is opened.
        options.replay = QFile::encodeName(parser.value(replay)).toStdString();
    }
    if (parser.isSet(trace)) options.trace = QFile::encodeName(parser.value(trace)).toStdString();
    return options;
}

}  // namespace zk

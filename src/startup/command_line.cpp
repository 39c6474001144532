/*
 * Turns the process's arguments into a StartOptions, or ends the process: help and version go to
 * standard output with exit status 0, a usage error to standard error with status 2.
 * readCommandLine decodes the arguments byte for byte, parses them with the options addOptions
 * registers, answers help and version, then checks the game's options against each other and
 * copies them out. Errors travel as functions that make the message, not as ready text, because
 * usageError chooses the language and the decoding of the arguments only when there is something
 * to say.
 */
#include "startup/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include "platform/keys/key_table.h"
#include "platform/keys/player_keys.h"
#include "platform/window/kept_keys.h"
#include "startup/player_files.h"
#include "startup/translations.h"

namespace zk {

namespace {

// The longest frame --frame-ms takes: a second.
constexpr int kLongestFrameMs = 1000;

// The arguments are read as Latin-1, one character for each byte: the
// options' names are ASCII, and every value turns back into the bytes it was
// given as (a file name need not be UTF-8). So does a message that repeats
// one.
QString fromBytes(const char* argument) { return QString::fromLatin1(argument); }
// Undoes fromBytes: Latin-1 maps each byte to the character of the same number, so byte 0xE9
// becomes U+00E9 and then 0xE9 again. It fits only text made that way or plain ASCII, since
// characters above U+00FF have no Latin-1 byte.
std::string bytesOf(const QString& value) { return value.toLatin1().toStdString(); }

// An absolute path of the same bytes, "." and ".." taken out as QFileInfo
// does; "" stays "".
std::string absolutePath(const QString& given) {
    if (given.isEmpty()) return {};
    // With an error code absolute() does not throw: when the working directory cannot be told, the
    // path comes back empty, and so does the result.
    std::error_code noFolder;
    // Normalising works on the text alone: nothing has to exist, which --edit needs for a new
    // level, and symbolic links are not followed, so "/a/link/../b" becomes "/a/b" wherever link
    // points.
    std::string path = std::filesystem::absolute(bytesOf(given), noFolder).lexically_normal().string();
    // Normalising keeps a slash at the end: "/a/b/" and "/a/b/." both give "/a/b/", cut here to
    // "/a/b". The size check leaves the root "/" whole.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A usage error, said in the player's language: message makes it from the
// arguments, decoded as it is given them. Arguments that are UTF-8, as a
// terminal types them, are told in UTF-8 with the translated words; any
// other bytes are told back as they came, in the words as written.
[[noreturn]] void usageError(const char** argv, int argc,
                             const std::function<QString(const QStringList& arguments)>& message) {
    // Both decodings are made of the whole command line, as one argument that is not UTF-8 decides
    // for the entire message.
    QStringList latin1, utf8;
    bool allUtf8 = true;
    for (int i = 0; i < argc; ++i) {
        latin1 << fromBytes(argv[i]);
        utf8 << QString::fromUtf8(argv[i]);
        // Bytes that are not UTF-8 decode to the replacement character U+FFFD, so they do not
        // survive the way back: a lone 0xE9 returns as three other bytes and the comparison fails.
        allUtf8 = allUtf8 && utf8.back().toUtf8() == QByteArray(argv[i]);
    }
    std::string said;
    if (allUtf8) {
        // Has to be alive while message runs, since the message is translated inside that call.
        const InThePlayersLanguage language;
        said = QCoreApplication::translate("command line", "%1 (see zeffik3d --help)").arg(message(utf8)).toStdString();
    } else {
        // No language is set up on this path: bytesOf could not carry translated words with
        // letters outside Latin-1, while the words as written are ASCII and leave the arguments'
        // bytes intact.
        said = bytesOf(message(latin1) + QStringLiteral(" (see zeffik3d --help)"));
    }
    std::fprintf(stderr, "zeffik3d: %s\n", said.c_str());
    std::exit(2);
}

// Qt's own options, as QApplication documents them, which it reads from the
// command line itself: the game takes them, with their values, and leaves
// them to Qt. --help-all lists them. Held as text, not pointers, so that the
// table is read-only data; the descriptions are marked for the translators
// as Qt marks its own.
struct QtOption {
    // The sizes count the closing null: "platformpluginpath" takes 19 of these 20. A text too long
    // for its array does not compile, so nothing is cut silently.
    char name[20];
    char valueName[24];  // empty for an option without a value
    char description[64];
};
// An option of Qt's missing here is unknown to the parser and ends the game with a usage error.
// The context "command line" in each mark must be the one addOptions translates with, or the
// translation is not found. Keep "platform" and "display": readCommandLine asks for their values
// by name.
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]",
     QT_TRANSLATE_NOOP("command line", "Qt's platform plugin: xcb (X11), wayland, offscreen, ...")},
    {"platformpluginpath", "path", QT_TRANSLATE_NOOP("command line", "A folder to load Qt's platform plugins from.")},
    {"platformtheme", "platformTheme", QT_TRANSLATE_NOOP("command line", "Qt's platform theme.")},
    {"plugin", "plugin", QT_TRANSLATE_NOOP("command line", "Load this Qt plugin too (an input device, for instance).")},
    {"display", "hostname:screen_number",
     QT_TRANSLATE_NOOP("command line", "The X display to open instead of $DISPLAY.")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("command line", "The first window's geometry on X11.")},
    {"qwindowgeometry", "geometry", QT_TRANSLATE_NOOP("command line", "The first window's geometry.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("command line", "The windows' icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("command line", "The first window's title.")},
    {"reverse", "", QT_TRANSLATE_NOOP("command line", "Lay the windows out from right to left.")},
    {"session", "session", QT_TRANSLATE_NOOP("command line", "Restore this session of the session manager.")},
    {"style", "style", QT_TRANSLATE_NOOP("command line", "The style of the windows' controls (Fusion, Windows, ...).")},
    {"stylesheet", "stylesheet", QT_TRANSLATE_NOOP("command line", "A style sheet file for the windows' controls.")},
    {"widgetcount", "", QT_TRANSLATE_NOOP("command line", "Print at the end how many widgets were left.")},
    {"qmljsdebugger", "port", QT_TRANSLATE_NOOP("command line", "The QML debugger's port.")},
};

// The game's options, and Qt's, which only --help-all shows.
void addOptions(QCommandLineParser& parser, bool showQtOptions) {
    // The texts are translated as they are added, so a parser speaks the language in force when it
    // was filled. That is why printHelp and the parse error fill parsers of their own.
    parser.setApplicationDescription(
        QCoreApplication::translate("command line",
                                    "A small 3D platform game: steer Zeffik from block to block onto the WIN block.\n"
                                    "Without a level the launcher opens and lists the levels to choose from."));
    // Adds --help-all beside --help. Since readCommandLine calls parse() and not process(), Qt
    // only records these options and the version's, and the game answers them itself.
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption data(QStringLiteral("data"),
                                  QCoreApplication::translate("command line",
                                                              "Read the game's data files (models, textures, title "
                                                              "picture, levels) from <dir>."),
                                  QCoreApplication::translate("command line", "dir"));
    parser.addOption(data);
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QCoreApplication::translate("command line",
                                                                "Play the recorded run <run> in the game window, as "
                                                                "it went, and end at its end."),
                                    QCoreApplication::translate("command line", "run"));
    parser.addOption(replay);
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QCoreApplication::translate("command line",
                                                               "Write the state after every update to <file>, one "
                                                               "line each, as zeffik-replay prints them."),
                                   QCoreApplication::translate("command line", "file"));
    parser.addOption(trace);
    // A plain flag without a value: in "--check a b" both levels arrive as positional arguments.
    const QCommandLineOption check(
        QStringLiteral("check"),
        QCoreApplication::translate("command line",
                                    "Say of each level given whether it can be won, one line a level, with no "
                                    "window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one "
                                    "cannot or does not load, 3 when one is undecided."));
    parser.addOption(check);
    const QCommandLineOption frameMs(QStringLiteral("frame-ms"),
                                     QCoreApplication::translate("command line",
                                                                 "With --check: check at <ms> milliseconds a frame "
                                                                 "only."),
                                     QCoreApplication::translate("command line", "ms"));
    parser.addOption(frameMs);
    const QCommandLineOption edit(QStringLiteral("edit"),
                                  QCoreApplication::translate("command line",
                                                              "Build the level <file> in the level maker (the file "
                                                              "is made on the first save if it does not exist)."),
                                  QCoreApplication::translate("command line", "file"));
    parser.addOption(edit);
    // This only feeds the help text. Qt neither requires nor counts positional arguments, so
    // readCommandLine checks their number.
    parser.addPositionalArgument(
        QCoreApplication::translate("command line", "level"),
        QCoreApplication::translate("command line", "A level file to play at once, without the launcher."),
        QCoreApplication::translate("command line", "[level]"));
    // Qt's options are written with one dash (-platform), as Qt writes them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name),
                                  QCoreApplication::translate("command line", qt.description));
        // The value name also tells the parser that a value follows: without it, the "xcb" of
        // "-platform xcb" would be taken for a level.
        if (qt.valueName[0] != '\0') option.setValueName(QString::fromLatin1(qt.valueName));
        // Hidden options are parsed like the others; they are only left out of the help text.
        if (!showQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The keys and pad buttons, as the panel of keys (F1) lists them, laid out
// as Qt lays out the options: the player's keys (as the settings keep them)
// with their pad buttons, then what they do.
QString keysHelp() {
    const auto words = [](const char* text) { return QCoreApplication::translate("keys", text); };
    KeepFaults faults;
    const std::unique_ptr<KeptSettings> kept = playerSettings(faults);
    // Without settings to read, the help still prints, with the keys of a default PlayerKeys.
    const PlayerKeys player = kept ? keptkeys(*kept) : PlayerKeys();
    QStringList keys;
    // Two passes: the first builds every key text and finds the widest, the second pads them all
    // to one column.
    qsizetype widest = 0;
    for (const KeyRow& row : kKeyTable) {
        QString key = QString::fromStdString(
            playerkeywords(row, player, [&](const char* text) { return words(text).toStdString(); }));
        // A row whose pad text is empty gets no brackets.
        if (*row.pad) key += QStringLiteral(" (") + words(row.pad) + QStringLiteral(")");
        widest = std::max(widest, key.size());
        keys << key;
    }
    QString text = QStringLiteral("\n") + QCoreApplication::translate("command line", "Keys and pad buttons:") +
                   QStringLiteral("\n");
    // keys holds one entry for each row, in the table's order, so index i fits both. With a widest
    // key of 12 characters, one of 5 is padded with 9 spaces to 14, and the descriptions line up.
    for (std::size_t i = 0; i < std::size(kKeyTable); ++i)
        text += QStringLiteral("  ") + keys[qsizetype(i)].leftJustified(widest + 2) + words(kKeyTable[i].does) +
                QStringLiteral("\n");
    return text;
}

[[noreturn]] void printHelp(bool withQtOptions) {
    // In the player's language.
    const InThePlayersLanguage language;
    // Filled only after language is made: the parser in readCommandLine was filled before that and
    // cannot be used for the help.
    QCommandLineParser parser;
    addOptions(parser, withQtOptions);
    std::fputs(qPrintable(parser.helpText() + keysHelp()), stdout);
    std::exit(0);
}

}  // namespace

// Returns only for a command line the game can act on. The checks run from top to bottom and the
// first that fails is the one told. argv is only read, so Qt still finds its own options there
// afterwards.
StartOptions readCommandLine(int argc, char** argv) {
    QStringList arguments;
    // The program's name goes in too: parse() skips the first entry as that name.
    for (int i = 0; i < argc; ++i) arguments << fromBytes(argv[i]);

    // Does not come back, as usageError ends the process. The code after each call relies on it,
    // such as storing frameMs without testing it again.
    const auto refuse = [&](const std::function<QString(const QStringList&)>& message) {
        usageError(const_cast<const char**>(argv), argc, message);
    };
    QCommandLineParser parser;
    addOptions(parser, false);
    if (!parser.parse(arguments))
        refuse([](const QStringList& given) {
            QCommandLineParser again;
            addOptions(again, false);
            // Parsed afresh from the arguments as usageError decoded them, so that the error text
            // repeats them in that decoding and in the language now in force.
            again.parse(given);
            return again.errorText();
        });
    // Help and version are answered before the options are checked against each other: "--frame-ms
    // 0 --help" prints the help, while an unknown option beside --help has already been refused
    // above.
    if (parser.isSet(QStringLiteral("help-all"))) printHelp(true);
    if (parser.isSet(QStringLiteral("help"))) printHelp(false);
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("Zeffik3D %s\n", ZEFFIK_VERSION);
        std::exit(0);
    }
    const QStringList levels = parser.positionalArguments();
    StartOptions options;
    if (parser.isSet(QStringLiteral("frame-ms"))) {
        bool number = false;
        // number turns false for an empty value, for "16ms" and for a number too large for int,
        // not only for words.
        const int ms = parser.value(QStringLiteral("frame-ms")).toInt(&number);
        if (!parser.isSet(QStringLiteral("check")))
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "--frame-ms goes with --check");
            });
        // Both ends are allowed: 1 and 1000 pass, 0 and 1001 are refused.
        if (!number || ms < 1 || ms > kLongestFrameMs)
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line",
                                                   "--frame-ms needs a whole number of "
                                                   "milliseconds from 1 to %1")
                    .arg(kLongestFrameMs);
            });
        options.frameMs = ms;
    }
    if (parser.isSet(QStringLiteral("check"))) {
        if (levels.isEmpty())
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "--check needs a level");
            });
        options.checking = true;
        // Kept as typed, unlike options.level: a relative path here still depends on the working
        // directory when it is opened.
        for (const QString& level : levels) options.check.push_back(bytesOf(level));
    } else if (levels.size() > 1)
        refuse([&](const QStringList&) {
            return QCoreApplication::translate("command line", "one level at a time, not %1").arg(levels.size());
        });

    // Levels given with --check are not levels to play, so options.level is left alone then.
    if (!levels.isEmpty() && !options.checking) options.level = absolutePath(levels.front());
    if (parser.isSet(QStringLiteral("data"))) {
        const QString folder = parser.value(QStringLiteral("data"));
        // Has to come before absolutePath, which would hand the empty value of "--data=" on as an
        // empty folder.
        if (folder.isEmpty())
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "--data needs a folder");
            });
        options.dataFolder = absolutePath(folder);
    }
    if (parser.isSet(QStringLiteral("replay"))) {
        // levels also holds those given to --check, so --check together with --replay is refused
        // here as well.
        if (!levels.isEmpty())
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "a level or a replay, not both");
            });
        options.replay = bytesOf(parser.value(QStringLiteral("replay")));
    }
    if (parser.isSet(QStringLiteral("edit"))) {
        const QString file = parser.value(QStringLiteral("edit"));
        // By the same rule --edit is refused beside --check, whose levels are in the list too.
        if (!levels.isEmpty() || parser.isSet(QStringLiteral("replay")))
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "--edit takes the level itself, alone");
            });
        if (file.isEmpty())
            refuse([](const QStringList&) {
                return QCoreApplication::translate("command line", "--edit needs a level file");
            });
        options.edit = absolutePath(file);
    }
    if (parser.isSet(QStringLiteral("trace"))) options.trace = bytesOf(parser.value(QStringLiteral("trace")));
    // value() gives an empty string for an option that was not given and the last value for one
    // given twice, so no isSet() is needed.
    options.qtPlatform = bytesOf(parser.value(QStringLiteral("platform")));
    options.qtDisplay = bytesOf(parser.value(QStringLiteral("display")));
    return options;
}

}  // namespace zk

/*
 * Solves each level at one or more frame times and turns the results into one translated line and
 * a status. Levels are taken one after another, but the frame times of a level are solved at once,
 * each in its own task. The first frame time in the list decides the line's wording and the
 * status; the others only add to the text. The statuses of all levels are then folded into one
 * exit status.
 */
#include "startup/level_check.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <variant>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "platform/runtime/errors.h"
#include "platform/runtime/printable_text.h"
#include "platform/window/toolkit.h"
#include "solve/solver.h"
#include "startup/translations.h"

namespace zk {

namespace {

// The solver's words through Qt's translators.
class QtWords : public HeadlessToolkit {
public:
    std::string translate(const char* context, const char* text) const override {
        return QCoreApplication::translate(context, text).toStdString();
    }
};

QString words(const char* text) { return QCoreApplication::translate("check", text); }

// A text with a count (%n): translated with the plural its language takes;
// where no translator has it, the English as written, "(s)" made the plural
// English takes.
QString counted(const char* text, int n) {
    // Fills in %n even without a translator, and leaves %1 and the rest for the caller's arg(). A
    // remaining "(s)" shows that the English came back: "move(s)" becomes "move" for 1 and "moves"
    // for 4.
    QString said = QCoreApplication::translate("check", text, nullptr, n);
    if (said.contains(QStringLiteral("(s)")))
        said.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    return said;
}

// "16 ms", "16 and 33 ms", "10, 16 and 33 ms".
QString frameTimes(const std::vector<int>& times) {
    QStringList numbers;
    for (int ms : times) numbers << QString::number(ms);
    // The list must not be empty; callers check that or pass a time they know is there. For 10, 16
    // and 33, the last is taken off, "10, 16" is joined, and "10, 16 and 33" goes into "%1 ms".
    QString list = numbers.back();
    if (numbers.size() > 1) {
        const QString last = numbers.takeLast();
        list = words(QT_TRANSLATE_NOOP("check", "%1 and %2")).arg(numbers.join(QStringLiteral(", ")), last);
    }
    return words(QT_TRANSLATE_NOOP("check", "%1 ms")).arg(list);
}

// Keeps the frame time beside its result, so that the times can be grouped by verdict later.
struct Judged {
    int frameMs;
    Solution solution;
};

// The level's line and how it counts towards the exit status.
std::pair<QString, int> judge(const std::filesystem::path& level, const std::vector<int>& times,
                              const std::string& gameFolder, int places, std::chrono::milliseconds time) {
    const QString name = QString::fromStdString(printableText(level.filename().string()));
    // A future from std::async waits for its task when destroyed, so the tasks can use this
    // function's arguments by reference however it is left. Only i is copied, as the loop changes
    // it.
    std::vector<std::future<Judged>> futures;
    for (std::size_t i = 0; i < times.size(); ++i)
        futures.push_back(std::async(std::launch::async, [&, i] {
            SolveOptions options;
            options.frameMs = times[i];
            options.gameFolder = gameFolder;
            options.time = time;
            options.places = places;
            // The traps at the first frame time: the search goes on after
            // the win until every place was played from.
            options.findTraps = i == 0;
            return Judged{times[i], solve(level, options)};
        }));
    std::vector<Judged> judged;
    std::optional<RuntimeError> fault;
    // Collected in the order of times, so the first result belongs to the first frame time. The
    // loop goes on after an error, and only the first error is told.
    for (auto& f : futures) {
        try {
            judged.push_back(f.get());
        } catch (const RuntimeError& e) {
            if (!fault) fault = e;
        }
    }
    // One failed frame time fails the level, even if others were solved. Past this point judged
    // has an entry for every time, so front() is valid.
    if (fault) {
        const std::string said = fault->text(
            [](const char* english) { return QCoreApplication::translate(kErrorContext, english).toStdString(); });
        return {words(QT_TRANSLATE_NOOP("check", "%1: %2")).arg(name, QString::fromStdString(printableText(said))),
                kSomeFailed};
    }
    const Solution& first = judged.front().solution;
    // Undecided times go into neither list and so are not named in the line.
    std::vector<int> won, notwon;
    for (const Judged& j : judged) {
        if (j.solution.verdict == Verdict::won) won.push_back(j.frameMs);
        if (j.solution.verdict == Verdict::cannotwin) notwon.push_back(j.frameMs);
    }
    // The times start with the first frame time, not the smallest: 16, 10, 33 is told as 10, 16
    // and 33.
    std::sort(won.begin(), won.end());
    std::sort(notwon.begin(), notwon.end());
    QString line;
    int status = kAllWon;
    // A level won at 16 ms but not at 33 still counts as won; its line just names the times that
    // won.
    switch (first.verdict) {
    case Verdict::won:
        line = counted(QT_TRANSLATE_N_NOOP("check", "%1: can be won in %n move(s) (%2)"), first.moves)
                   .arg(name, frameTimes(won));
        break;
    case Verdict::cannotwin: {
        QString more;
        std::vector<int> also;
        // The first time is already in the main sentence. If 16 and 33 fail and 10 wins, more
        // becomes "; also at 33 ms; can be won at 10 ms".
        for (int ms : notwon)
            if (ms != times.front()) also.push_back(ms);
        if (!also.empty()) more += words(QT_TRANSLATE_NOOP("check", "; also at %1")).arg(frameTimes(also));
        if (!won.empty()) more += words(QT_TRANSLATE_NOOP("check", "; can be won at %1")).arg(frameTimes(won));
        // All the texts go in with one arg() call, so a "%2" inside a level's name is not taken
        // for a placeholder. The default kinds are the ones the tasks used, since no task changes
        // them.
        line = counted(QT_TRANSLATE_N_NOOP("check", "%1: cannot be won at %2 (%n place(s) tried%3): %4"), first.places)
                   .arg(name, frameTimes({times.front()}), more,
                        QString::fromStdString(nowinwords(SolveOptions().kinds, QtWords())));
        status = kSomeFailed;
        break;
    }
    case Verdict::undecided:
        line = counted(QT_TRANSLATE_N_NOOP("check", "%1: undecided after %n place(s)"), first.places).arg(name);
        status = kSomeUndecided;
        break;
    }
    // A win found, but not every place played from: the traps are not known.
    if (first.verdict == Verdict::won && !first.exhausted)
        line += counted(QT_TRANSLATE_N_NOOP("check", ", traps not known after %n place(s)"), first.places);
    // Only the first frame time's task looks for traps, so they are read from its solution alone.
    if (!first.traps.empty()) {
        const StandingPlace& trap = first.traps.front();
        line += counted(QT_TRANSLATE_N_NOOP("check", ", %n trap place(s) (the first at x %1, z %2, height level %3)"),
                        int(first.traps.size()))
                    .arg(trap.gridx)
                    .arg(trap.gridz)
                    .arg(trap.height);
    }
    return {line, status};
}

}  // namespace

int checklevels(const std::vector<std::string>& levels, int frameMs, const std::string& gameFolder, std::FILE* out,
                int places, std::chrono::milliseconds time) {
    const InThePlayersLanguage language;
    std::vector<int> times;
    if (frameMs > 0) {
        times = {frameMs};
    } else {
        // Goes in front because judge() takes the verdict and the traps from the first entry; the
        // loop then skips it so that it is not solved twice.
        times.push_back(kFirstFrameMs);
        for (int ms : kJudgedFrameMs)
            if (ms != kFirstFrameMs) times.push_back(ms);
    }
    bool failed = false, undecided = false;
    for (const std::string& level : levels) {
        const auto [line, status] = judge(level, times, gameFolder, places, time);
        std::fprintf(out, "%s\n", line.toStdString().c_str());
        // Shows each line as soon as its level is judged, also when out is a pipe or a file.
        std::fflush(out);
        failed = failed || status == kSomeFailed;
        undecided = undecided || status == kSomeUndecided;
    }
    // A failure outranks an undecided level although its number is smaller (1 against 3), so the
    // statuses cannot be merged by taking the largest. An empty list of levels gives kAllWon.
    return failed ? kSomeFailed : undecided ? kSomeUndecided : kAllWon;
}

}  // namespace zk

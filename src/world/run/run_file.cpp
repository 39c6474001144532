/*
 * Turns a recorded run into text and back, one line for each event. Writer and reader both follow
 * kRunRecords, which gives each kind of event its word and the order of its fields, so a change to
 * that table changes both sides at once. Ticks are stored as differences, so each side remembers
 * the tick before and has to take the events in order. Reading stops at the first fault with a
 * RunFileError that carries the line reached.
 */
#include "world/run/run_file.h"

#include <cstdio>
#include <limits>

#include "platform/runtime/word_number.h"

namespace zk {

namespace {

// The line of each kind of event.
const RunRecord& recordof(RunEvent::Kind kind) {
    for (const RunRecord& r : kRunRecords)
        if (r.kind == kind) return r;
    return kRunRecords[0];
}

// Codes other than Win and Lose share index 0, so such a message box is written with the first
// outcome word and its own code is not kept.
int outcomeindex(int16_t code) { return code == RunEvent::Win || code == RunEvent::Lose ? code : 0; }

// Level names may hold any byte: '%', spaces and bytes outside printable
// ASCII are written as %XX.
std::string escapename(const std::string& name) {
    std::string out;
    // The byte has to be unsigned: a negative char would print as FFFFFFE9, which the four-byte
    // buffer cuts to %FF, where 0xE9 now gives %E9. A space becomes %20, so the name stays one
    // word of its line.
    for (const unsigned char c : name) {
        if (c > 0x20 && c < 0x7f && c != '%') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

int hexdigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Walks the text line by line and holds the words of the current one. whole, real and name do not
// check their index, so expectwords or a test of words().size() comes before them. The text is
// held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    // The next line split into words; false at the end of the text.
    bool next() {
        // A text that ends with a newline leaves pos_ at its size, so no empty last line is
        // reported.
        if (pos_ >= text_.size()) return false;
        ++line_;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) end = text_.size();
        std::size_t i = pos_;
        pos_ = end + 1;
        // A recording that passed through a program that ends its lines
        // with CR LF reads as it was written.
        if (end > i && text_[end - 1] == '\r') --end;
        // Spaces in a row count as one gap. A blank line still returns true, with no words, and
        // the caller decides what that means.
        words_.clear();
        while (i < end) {
            while (i < end && text_[i] == ' ') ++i;
            const std::size_t start = i;
            while (i < end && text_[i] != ' ') ++i;
            if (i > start) words_.emplace_back(text_, start, i - start);
        }
        return true;
    }
    [[noreturn]] void fail(const std::string& what) const { throw RunFileError(line_, what); }
    const std::vector<std::string>& words() const { return words_; }
    int line() const { return line_; }
    // count includes the record's own word, so the message names one less.
    void expectwords(std::size_t count) const {
        if (words_.size() != count)
            fail(words_.empty() ? "an empty line"
                                : "\"" + words_[0] + "\" takes " + std::to_string(count - 1) + " values");
    }

    template <typename T>
    T whole(std::size_t i, int64_t lo, int64_t hi) const {
        // Read as 64 bits so that a value too large for T is still compared with lo and hi before
        // the cast narrows it. The bounds given must themselves fit T.
        const auto value = wordnumber<int64_t>(words_[i]);
        if (!value || *value < lo || *value > hi)
            fail("not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ": " + words_[i]);
        return static_cast<T>(*value);
    }
    float real(std::size_t i) const {
        const auto value = wordnumber<float>(words_[i]);
        if (!value) fail("not a number: " + words_[i]);
        return *value;
    }
    std::string name(std::size_t i) const {
        const std::string& w = words_[i];
        std::string out;
        for (std::size_t k = 0; k < w.size(); ++k) {
            if (w[k] != '%') {
                out += w[k];
                continue;
            }
            // Both digits must lie inside the word: in "a%20" k is 1 and 3 is below the size 4,
            // while "a%2" has size 3 and fails.
            if (k + 2 >= w.size()) fail("a broken %XX in the level's name");
            const int hi = hexdigit(w[k + 1]), lo = hexdigit(w[k + 2]);
            if (hi < 0 || lo < 0) fail("a broken %XX in the level's name");
            out += char(hi * 16 + lo);
            // Passes over the two digits; the loop's own step passes over the '%'.
            k += 2;
        }
        return out;
    }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 0;
    std::vector<std::string> words_;
};

// Capital hex digits are refused here, though hexdigit takes them in names.
bool ishash(const std::string& w) {
    if (w.size() != 64) return false;
    for (const char c : w)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

}  // namespace

bool RunEvent::isinput() const {
    return kind == KeyDown || kind == KeyUp || kind == MouseDown || kind == MouseMove || kind == MouseUp;
}

std::string RunFileWriter::head(const RunFile& run) const {
    return std::string(kRunFileMagic) + " " + std::to_string(kRunFileVersion) + "\n" + "level " + run.levelhash + " " +
           escapename(run.level) + "\n";
}

// Clock readings are written as the change since the reading before (the
// first since 0): "t 16" is a 16 ms frame.
std::string RunFileWriter::line(const RunEvent& e) {
    const RunRecord& record = recordof(e.kind);
    std::string line = record.word;
    for (std::size_t i = 0; i < record.count; ++i) {
        line += ' ';
        switch (record.fields[i]) {
        case RunField::tick:
            // The difference is written signed: a clock that goes from 100 back to 90 gives -10.
            // Since last_ moves on with each tick written, a line must be asked for once per
            // event, in order.
            line += std::to_string(static_cast<int32_t>(e.tick - last_));
            last_ = e.tick;
            break;
        case RunField::outcome: line += kOutcomeWords[outcomeindex(e.code)]; break;
        case RunField::code:
        case RunField::buttons: line += std::to_string(e.code); break;
        case RunField::shift: line += std::to_string(e.shift); break;
        case RunField::x: line += numberword(e.x); break;
        case RunField::y: line += numberword(e.y); break;
        }
    }
    return line + "\n";
}

// An empty ending gets a word too, because the reader demands exactly one value after "end".
std::string RunFileWriter::end(const std::string& ending) {
    return "end " + (ending.empty() ? std::string("quit") : ending) + "\n";
}

std::string writerunfile(const RunFile& run) {
    RunFileWriter writer;
    std::string out = writer.head(run);
    for (const RunEvent& e : run.events) out += writer.line(e);
    return out + RunFileWriter::end(run.ending);
}

RunFile readrunfile(const std::string& whole) {
    // A last line without its line end was cut off as it was written: the
    // run is read up to the line before.
    const std::size_t cutat = whole.empty() || whole.back() == '\n' ? whole.size() : whole.rfind('\n') + 1;
    // With no newline at all, rfind gives npos and adding 1 wraps to 0, so nothing is kept and the
    // header check below fails. "ab\ncd" keeps its first three characters.
    const std::string text = whole.substr(0, cutat);
    Reader in(text);
    if (text.size() > kMaxRunFileBytes) in.fail("longer than any run the game records");
    if (!in.next() || in.words().size() != 2 || in.words()[0] != kRunFileMagic) in.fail("not a Zeffik3D run recording");
    const int version = in.whole<int>(1, 1, kInt32Max);
    if (version > kRunFileVersion)
        in.fail("recorded by a newer Zeffik3D (format " + std::to_string(version) + "; this one reads " +
                std::to_string(kRunFileVersion) + ")");

    RunFile run;
    if (!in.next() || in.words().size() != 3 || in.words()[0] != "level" || !ishash(in.words()[1]))
        in.fail("the second line must be: level HASH NAME");
    run.levelhash = in.words()[1];
    run.level = in.name(2);

    uint32_t last = 0;
    bool ended = false;
    while (in.next()) {
        if (ended) in.fail("a line after the end");
        const auto& words = in.words();
        if (words.empty()) in.fail("an empty line");
        if (words[0] == "end") {
            in.expectwords(2);
            run.ending = words[1];
            ended = true;
            continue;
        }
        const RunRecord* record = nullptr;
        // A word is known only from the format version that brought it in, so an older file that
        // uses a newer word is refused as unknown.
        for (const RunRecord& r : kRunRecords)
            if (words[0] == r.word && r.since <= version) record = &r;
        if (!record) in.fail("unknown record: " + words[0]);
        in.expectwords(1 + record->count);
        RunEvent e{record->kind};
        for (std::size_t i = 0; i < record->count; ++i) {
            const std::size_t at = i + 1;
            switch (record->fields[i]) {
            case RunField::tick:
                // Undoes the writer's difference. Unsigned addition wraps, so 100 plus -10, which
                // is 4294967286 as a uint32_t, gives 90 again.
                e.tick = last + static_cast<uint32_t>(in.whole<int32_t>(at, kInt32Min, kInt32Max));
                last = e.tick;
                break;
            case RunField::outcome: {
                // The place of the word in kOutcomeWords becomes the event's code; -1 stands for
                // no match.
                int16_t outcome = -1;
                for (int16_t k = 0; k < int16_t(std::size(kOutcomeWords)); ++k)
                    if (words[at] == kOutcomeWords[k]) outcome = k;
                if (outcome < 0) in.fail("a message box is \"win\", \"lose\" or \"other\": " + words[at]);
                e.code = outcome;
                break;
            }
            case RunField::code:
            case RunField::buttons: e.code = in.whole<int16_t>(at, kInt16Min, kInt16Max); break;
            case RunField::shift: e.shift = in.whole<int16_t>(at, kInt16Min, kInt16Max); break;
            case RunField::x: e.x = in.real(at); break;
            case RunField::y: e.y = in.real(at); break;
            }
        }
        run.events.push_back(e);
    }
    // Without an end line the events read so far are kept and the run is marked as cut. The line
    // number is at least 2 here, as both header lines have been read.
    if (!ended) {
        run.cut = true;
        run.cutafter = in.line();
    }
    return run;
}

}  // namespace zk

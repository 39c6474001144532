#include "world/run/best_times.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/files/player_file.h"

namespace zk {

namespace {

constexpr const char* kHeader = "zeffik3d-best-times 1";
// Far more than any number of levels a player has.
constexpr std::size_t kMaxStoreBytes = 4u << 20;

using Store = BestTimes::Store;

// The store's file, once there is a player's data folder.
Store& located(Store& s, const Folders& folders) {
    if (s.path.empty() && !folders.playerData.empty()) s.path = folders.playerData + "/best-times.txt";
    return s;
}

void tell(Store& s, const std::string& what) {
    s.leftalone = true;
    if (s.told) return;
    s.told = true;
    std::fprintf(stderr, "Zeffik3D: best times: %s; play goes on without keeping new ones\n", what.c_str());
}

// Each line after the header: HASH MS NAME, the name running to the line's
// end. Nothing, with what is damaged said, when text is not a whole store.
using Times = std::map<std::pair<std::string, std::string>, uint32_t>;
std::optional<Times> parse(const std::string& text, const std::string& path, std::string& fault) {
    Times times;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) {
        fault = path + " is damaged at line 1, or of a newer game (it is left as it is)";
        return std::nullopt;
    }
    for (int n = 2; std::getline(lines, line); ++n) {
        const std::size_t a = line.find(' ');
        const std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        uint32_t ms = 0;
        if (b != std::string::npos) {
            const auto [end, ec] = std::from_chars(line.data() + a + 1, line.data() + b, ms);
            if (ec == std::errc() && end == line.data() + b && a == 64 && b + 1 < line.size()) {
                times[{line.substr(0, a), line.substr(b + 1)}] = ms;
                continue;
            }
        }
        fault = path + " is damaged at line " + std::to_string(n) + " (it is left as it is)";
        return std::nullopt;
    }
    return times;
}

// The store as it is on disk now: true when it could be read (or is not
// there yet), with its times in times; false, said once, when it is damaged.
bool readstore(Store& s, Times& times) {
    std::string error;
    const auto text = readplayerfile(s.path, kMaxStoreBytes, error);
    if (!error.empty()) {
        tell(s, error + " (it is left as it is)");
        return false;
    }
    times.clear();
    if (!text) return true;
    std::string fault;
    auto read = parse(*text, s.path, fault);
    if (!read) {
        tell(s, fault);
        return false;
    }
    times = std::move(*read);
    return true;
}

void load(Store& s) {
    if (s.loaded || s.path.empty()) return;
    s.loaded = true;
    readstore(s, s.times);
}

bool save(Store& s, KeepFaults& faults) {
    if (s.leftalone) return false;
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, ms] : s.times) text += key.first + " " + std::to_string(ms) + " " + key.second + "\n";
    std::string error;
    // A store that cannot be written now (a full disk) may be written at the
    // next win: the old file stays as it was meanwhile.
    if (saveplayerfile(s.path, text, error)) return true;
    faults.tell(errortext("errors", "the best times"), error);
    return false;
}

// Names are kept on one line: a newline in a file name is stored as a space.
std::string oneline(std::string name) {
    for (char& c : name)
        if (c == '\n' || c == '\r') c = ' ';
    return name;
}

}  // namespace

void BestTimes::forget() { store_ = Store{}; }

std::optional<uint32_t> BestTimes::besttime(const std::string& level, const std::string& levelhash) {
    Store& s = located(store_, files_.folders);
    load(s);
    const auto& times = s.times;
    if (const auto it = times.find({levelhash, oneline(level)}); it != times.end()) return it->second;
    return std::nullopt;
}

bool BestTimes::offertime(const std::string& level, const std::string& levelhash, uint32_t ms,
                          const std::function<void(bool newbest)>& withbest) {
    Store& s = located(store_, files_.folders);
    if (s.path.empty() || levelhash.size() != 64) return false;
    load(s);
    const std::pair<std::string, std::string> key{levelhash, oneline(level)};
    auto beats = [&](const Times& times) {
        const auto it = times.find(key);
        return it == times.end() || ms < it->second;
    };
    auto equals = [&](const Times& times) {
        const auto it = times.find(key);
        return it != times.end() && ms == it->second;
    };
    // Another game may have kept times since this one read them: the store is
    // read again and merged, with the lock held, and written with the lock.
    const PlayerFileLock lock(s.path);
    Times ondisk;
    if (s.leftalone || !lock.held() || !readstore(s, ondisk)) {
        if (!s.leftalone && !lock.held()) files_.faults.tell(errortext("errors", "the best times"), lock.why());
        // Nothing is written while the store cannot be read: the time counts
        // for this game only.
        const bool newbest = beats(s.times);
        if (newbest) s.times[key] = ms;
        return newbest;
    }
    for (const auto& [k, best] : ondisk)
        if (const auto it = s.times.find(k); it == s.times.end() || best < it->second) s.times[k] = best;
    const bool newbest = beats(s.times);
    if (newbest) {
        s.times[key] = ms;
        if (!save(s, files_.faults)) return newbest;
    }
    if ((newbest || equals(s.times)) && withbest) withbest(newbest);
    return newbest;
}

std::string showtime(uint32_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u s", ms / 1000, (ms % 1000) / 10);
    return text;
}

}  // namespace zk

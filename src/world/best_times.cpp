#include "world/best_times.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>
#include <utility>

#include "platform/files/player_file.h"
#include "platform/runtime/keep_faults.h"
#include "platform/runtime/program_folder.h"

namespace zk {

namespace {

constexpr const char* kHeader = "zeffik3d-best-times 1";
// Far more than any number of levels a player has.
constexpr std::size_t kMaxStoreBytes = 4u << 20;

struct Store {
    std::string path;
    bool loaded = false;
    bool told = false;  // a fault of the store was said already
    // The store could not be read: it is left as it is, for the player to
    // mend or remove, and times are kept for this run only.
    bool leftalone = false;
    // By level hash, then name: the best time in ms.
    std::map<std::pair<std::string, std::string>, uint32_t> times;
};

Store& store() {
    static Store s;
    if (s.path.empty() && !playerDataFolder().empty()) s.path = playerDataFolder() + "/best-times.txt";
    return s;
}

void tell(const std::string& what) {
    Store& s = store();
    s.leftalone = true;
    if (s.told) return;
    s.told = true;
    std::fprintf(stderr, "Zeffik3D: best times: %s; play goes on without keeping new ones\n", what.c_str());
}

// Each line after the header: HASH MS NAME, the name running to the line's end.
void load() {
    Store& s = store();
    if (s.loaded || s.path.empty()) return;
    s.loaded = true;
    std::string error;
    const auto text = readplayerfile(s.path, kMaxStoreBytes, error);
    if (!error.empty()) return tell(error + " (it is left as it is)");
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader)
        return tell(s.path + " is damaged at line 1, or of a newer game (it is left as it is)");
    for (int n = 2; std::getline(lines, line); ++n) {
        const std::size_t a = line.find(' ');
        const std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        uint32_t ms = 0;
        if (b != std::string::npos) {
            const auto [end, ec] = std::from_chars(line.data() + a + 1, line.data() + b, ms);
            if (ec == std::errc() && end == line.data() + b && a == 64 && b + 1 < line.size()) {
                s.times[{line.substr(0, a), line.substr(b + 1)}] = ms;
                continue;
            }
        }
        s.times.clear();
        return tell(s.path + " is damaged at line " + std::to_string(n) + " (it is left as it is)");
    }
}

void save() {
    Store& s = store();
    if (s.leftalone) return;
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, ms] : s.times) text += key.first + " " + std::to_string(ms) + " " + key.second + "\n";
    std::string error;
    // A store that cannot be written now (a full disk) may be written at the
    // next win: the old file stays as it was meanwhile.
    if (!saveplayerfile(s.path, text, error)) tellkeepfault("the best times", error);
}

// Names are kept on one line: a newline in a file name is stored as a space.
std::string oneline(std::string name) {
    for (char& c : name)
        if (c == '\n' || c == '\r') c = ' ';
    return name;
}

}  // namespace

void forgetbesttimes() { store() = Store{}; }

std::optional<uint32_t> besttime(const std::string& level, const std::string& levelhash) {
    load();
    const auto& times = store().times;
    if (const auto it = times.find({levelhash, oneline(level)}); it != times.end()) return it->second;
    return std::nullopt;
}

bool offertime(const std::string& level, const std::string& levelhash, uint32_t ms) {
    if (store().path.empty() || levelhash.size() != 64) return false;
    const auto best = besttime(level, levelhash);
    if (best && *best <= ms) return false;
    store().times[{levelhash, oneline(level)}] = ms;
    save();
    return true;
}

std::string showtime(uint32_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u s", ms / 1000, (ms % 1000) / 10);
    return text;
}

}  // namespace zk

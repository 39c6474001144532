#pragma once
// The best time of each level, kept between runs in the player's data folder
// (best-times.txt there; none without one). A level is known by its file's name and its content, so
// an edited level starts a new record. A damaged, unreadable or unwritable
// store never stops the game: it is said once on standard error, and the game
// goes on with the times it has.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/game_files.h"

namespace zk {

// The best times one game reads and keeps. Each game has its own: two games
// at once (two players, or a test beside the game) each read the store when
// they first need it and merge what the other kept when they write it.
class BestTimes {
public:
    // The store in the data folder of files, which is told what cannot be
    // kept; files outlive the best times.
    explicit BestTimes(GameFiles& files) : files_(files) {}

    // Forgets what was read of the store, so that it is read again.
    void forget();

    // The best time of the level, in milliseconds, if it has one.
    std::optional<uint32_t> besttime(const std::string& level, const std::string& levelhash);

    // A win in ms: kept when it beats the level's best (or is its first); true
    // then. The store is read again and merged before it is written, under a
    // lock file, so that two games at once keep both their times. withbest
    // runs under that lock when the win was kept or equals the kept best time
    // (newbest false then), so that the level's best run is written with its
    // time; it never runs while the store cannot be read or written.
    bool offertime(const std::string& level, const std::string& levelhash, uint32_t ms,
                   const std::function<void(bool newbest)>& withbest = {});

    // What was read of the store, and what of it went wrong.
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

private:
    GameFiles& files_;
    Store store_;
};

// A time as the game shows it: "12.34 s".
std::string showtime(uint32_t ms);

}  // namespace zk

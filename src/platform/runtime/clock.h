#pragma once
// The millisecond tick counter. The game reads it through GetTickCount; tests
// and the replay tool put their own clock behind it.

#include <cstdint>
#include <functional>

namespace zk {

// Milliseconds since the system started, wrapping at 2^32.
uint32_t GetTickCount();

// Replaces the clock behind GetTickCount; an empty function restores the system clock.
void setTickSource(std::function<uint32_t()> source);

// Shows every reading GetTickCount returns to watch, as it returns it (the
// run recorder's); an empty function stops watching.
void setTickWatcher(std::function<void(uint32_t)> watch);

// For as long as it lives, GetTickCount reads source and no watcher sees the
// readings; then the clock and the watcher before it come back. For a caller
// that runs something on a clock of its own for a moment (the landing ring's
// look-ahead), unseen by a recorder of the game's clock.
class OwnClock {
public:
    explicit OwnClock(std::function<uint32_t()> source);
    ~OwnClock();
    OwnClock(const OwnClock&) = delete;
    OwnClock& operator=(const OwnClock&) = delete;

private:
    std::function<uint32_t()> source_;
    std::function<void(uint32_t)> watch_;
};

}  // namespace zk

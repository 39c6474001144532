#pragma once
// The millisecond tick counter, one object for each game: the game reads it
// through its GetTickCount. It is the system's clock unless a source is put
// behind it (a fixed step in tests and in zeffik-replay, a recorded run's
// readings, a look-ahead's own clock); a watcher sees every reading.

#include <cstdint>
#include <functional>
#include <utility>

namespace zk {

// Milliseconds since the system started, wrapping at 2^32.
uint32_t systemTicks();

class Clock {
public:
    using Source = std::function<uint32_t()>;
    using Watcher = std::function<void(uint32_t ticks)>;

    // The system's clock, or source.
    Clock() = default;
    explicit Clock(Source source) : source_(std::move(source)) {}

    // The reading of the source, or of the system's clock without one, shown
    // to the watcher as it is returned.
    uint32_t GetTickCount() const {
        const uint32_t ticks = source_ ? source_() : systemTicks();
        if (watcher_) watcher_(ticks);
        return ticks;
    }

    // Puts source behind the clock; an empty one brings back the system's.
    void setSource(Source source) { source_ = std::move(source); }
    // The source behind the clock now (empty: the system's), for one that
    // stands in front of it.
    const Source& source() const { return source_; }
    // Shows every reading to watcher from now on (the run recorder's); an
    // empty one stops watching.
    void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    Source source_;
    Watcher watcher_;
};

}  // namespace zk

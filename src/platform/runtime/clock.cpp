/*
 * Answers tick readings from a replaceable source, or from the boot clock when none is set, and
 * passes each reading to an optional watcher before returning it.
 */
#include "platform/runtime/clock.h"

#include <ctime>
#include <utility>

namespace zk {

namespace {
std::function<uint32_t()>& tickSource() {
    static std::function<uint32_t()> source;
    return source;
}

std::function<void(uint32_t)>& tickWatcher() {
    static std::function<void(uint32_t)> watch;
    return watch;
}

uint32_t systemTicks() {
    // CLOCK_BOOTTIME keeps counting while the machine sleeps, like an uptime.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    // The cast keeps the low 32 bits, so the count starts again from 0 after about 49.7 days.
    return static_cast<uint32_t>(ms);
}
}  // namespace

uint32_t GetTickCount() {
    const auto& source = tickSource();
    const uint32_t ticks = source ? source() : systemTicks();
    if (const auto& watch = tickWatcher()) watch(ticks);
    return ticks;
}

void setTickSource(std::function<uint32_t()> source) { tickSource() = std::move(source); }

void setTickWatcher(std::function<void(uint32_t)> watch) { tickWatcher() = std::move(watch); }

// The hooks found here are kept for the destructor to put back, so nested clocks must end in
// reverse order of creation.
OwnClock::OwnClock(std::function<uint32_t()> source) {
    source_ = std::exchange(tickSource(), std::move(source));
    watch_ = std::exchange(tickWatcher(), {});
}

OwnClock::~OwnClock() {
    tickSource() = std::move(source_);
    tickWatcher() = std::move(watch_);
}

}  // namespace zk

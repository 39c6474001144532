#include "platform/runtime/clock.h"

#include <ctime>

namespace zk {

uint32_t systemTicks() {
    // CLOCK_BOOTTIME keeps counting while the machine sleeps, like an uptime.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

}  // namespace zk

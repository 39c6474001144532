/*
 * Tells first presses from repeats by the keys now down and each key's last release time.
 */
#include "platform/qt/first_presses.h"

namespace zk {

bool FirstPresses::press(int code, bool autoRepeat, unsigned long time) {
    const bool wasDown = !down_.insert(code).second;
    if (autoRepeat || wasDown) return false;
    const auto released = releasedAt_.find(code);
    // Released at 500, a press at 500 is a repeat, one at 501 counts.
    return time == 0 || released == releasedAt_.end() || released->second != time;
}

void FirstPresses::release(int code, unsigned long time) {
    down_.erase(code);
    releasedAt_[code] = time;
}

void FirstPresses::releaseAll() {
    down_.clear();
    releasedAt_.clear();
}

}  // namespace zk

#pragma once
// A critically damped spring, the views' way of following Zeffik smoothly.

#include <cmath>

namespace zk {

// Moves value toward a target over dt milliseconds as a critically damped
// spring of the given rate (per millisecond) does; offset is value less the
// target (for an angle, the shorter way round). Exact for a target that holds
// still meanwhile, so a long frame (a message box) cannot overshoot. speed is
// the value's, per millisecond.
template <typename T>
void springstep(T& value, T& speed, const T& offset, float rate, float dt) {
    const T lead = speed + rate * offset;
    const float decay = std::exp(-rate * dt);
    value += (offset + lead * dt) * decay - offset;
    speed = (speed - rate * lead * dt) * decay;
}

}  // namespace zk

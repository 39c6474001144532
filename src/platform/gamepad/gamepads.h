#pragma once
// The gamepads plugged in, read through SDL's game controller API. Every pad
// plugged in counts (SDL's mapping database knows which is which button); a
// pad can come and go at any time. poll() reports, in the game's terms:
// - keys (platform/keys/keys.h), as the pad map of keys/key_table.h says
//   (the D-pad and the left stick are the arrow keys, the south face button
//   Space, ...). A key goes down when the first pad input holding it does and
//   up when the last lets go;
// - the right stick as pointer motion for dragging the camera, in logical
//   pixels, and when it comes back to rest.
// Without SDL's game controller support (no such subsystem on the machine)
// there are simply no pads.

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/keys/key_table.h"

namespace zk {

// Where poll() reports to.
class GamepadSink {
public:
    virtual ~GamepadSink() = default;
    virtual void padKey(int16_t code, bool down) = 0;
    // The right stick moved the pointer by (dx, dy) logical pixels since the
    // last poll: right for the stick pushed right, down for the stick pushed
    // up (forward). Reported on every poll while the stick is off its rest.
    virtual void padLook(double dx, double dy) = 0;
    // The right stick is back at rest (or its pad is gone).
    virtual void padLookEnd() = 0;
};

class Gamepads {
public:
    // Starts SDL's game controller and joystick parts. Pads already plugged
    // in are reported as plugged in at the first poll.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // False when SDL could not start its game controller part.
    bool available() const;
    // Handles everything SDL has pending, in order, then the right stick for
    // the time since the last poll; now is a steady clock's reading.
    void poll(GamepadSink& sink, std::chrono::steady_clock::time_point now);

    // How far the right stick moves the pointer: logical pixels a second at
    // full tilt.
    static constexpr double kLookPixelsPerSecond = 200;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zk

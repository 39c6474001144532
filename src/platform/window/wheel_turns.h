#pragma once
// The mouse wheel's turns over a toolkit's windows, added up as they come:
// for what sits on top of the game (the views' distance), which reads how far
// it turned since it last looked. No handler sees the wheel, and no run
// records it.

#include <cstdint>

namespace zk {

// A part of each toolkit (Toolkit::wheel).
class WheelTurns {
public:
    // The toolkit's wheel events measure in eighths of a degree, and one
    // notch of a wheel is 15 degrees.
    static constexpr int32_t kPerNotch = 120;
    // All turns so far, in eighths of a degree: away from the player is up.
    int32_t total() const { return total_; }
    void turn(int32_t eighths) { total_ += eighths; }

private:
    int32_t total_ = 0;
};

}  // namespace zk

/*
 * Turns stick movement into the calls of a mouse drag: look() presses at the middle of the area if
 * nothing is held, then moves, and end() releases. The exact position gathers fractions; the calls
 * carry its rounding. mouse() sets both to the real pointer.
 */
#include "platform/qt/pad_drag.h"

#include <cmath>

namespace zk {

namespace {
// Mouse button masks, as the handlers get them.
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
}  // namespace

void PadDrag::pressAtMiddle(std::vector<Call>& calls, double width, double height) {
    shownX_ = std::lround(width / 2);
    shownY_ = std::lround(height / 2);
    x_ = double(shownX_);
    y_ = double(shownY_);
    held_ = true;
    calls.push_back({Call::Down, kRightButton, float(shownX_), float(shownY_)});
}

std::vector<PadDrag::Call> PadDrag::look(double dxPixels, double dyPixels, double unitsPerPixel, double width,
                                         double height) {
    std::vector<Call> calls;
    if (!held_) pressAtMiddle(calls, width, height);
    // Small steps add up: from 400, two of 0.4 give no move at 400.4, then one to 401 at 400.8.
    x_ += dxPixels * unitsPerPixel;
    y_ += dyPixels * unitsPerPixel;
    // Whole units only: the handlers keep the last position rounded, so
    // fractions would be lost or added at random.
    if (const long x = std::lround(x_); x != shownX_) {
        shownX_ = x;
        calls.push_back({Call::Move, kRightButton, float(shownX_), float(shownY_)});
    }
    if (const long y = std::lround(y_); y != shownY_) {
        shownY_ = y;
        calls.push_back({Call::Move, kLeftButton, float(shownX_), float(shownY_)});
    }
    // With width 800, reaching 800 gives Up there and Down at 400, so the drag can go on.
    if (shownX_ <= 0 || shownX_ >= width || shownY_ <= 0 || shownY_ >= height) {
        calls.push_back({Call::Up, kRightButton, float(shownX_), float(shownY_)});
        pressAtMiddle(calls, width, height);
    }
    return calls;
}

void PadDrag::mouse(double x, double y, bool released) {
    shownX_ = std::lround(x);
    shownY_ = std::lround(y);
    x_ = double(shownX_);
    y_ = double(shownY_);
    // After a real release, end() adds no second Up and the next look() presses afresh.
    if (released) held_ = false;
}

std::vector<PadDrag::Call> PadDrag::end() {
    if (!held_) return {};
    held_ = false;
    return {{Call::Up, kRightButton, float(shownX_), float(shownY_)}};
}

}  // namespace zk

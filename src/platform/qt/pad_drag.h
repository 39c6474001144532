#pragma once
// The right stick as a mouse drag in a window: the stick leaving its rest
// presses a button at the middle of the client area, its motion moves that
// pointer in whole scale units, and its coming back releases the button.
// Sideways motion is a right-button move (the camera orbits), up and down a
// left-button move with the pointer held still sideways (the camera goes in
// and out). A pointer that reaches the edge of the client area is lifted and
// put back at the middle, as a player does with a mouse, so its coordinates
// stay small.

#include <cstdint>
#include <vector>

namespace zk {

class PadDrag {
public:
    struct Call {
        enum Kind { Down, Move, Up } kind;
        int16_t button;  // the button pressed or released, the mask held in a move
        float x, y;
    };

    // The client area is width x height scale units; one logical pixel is
    // unitsPerPixel units.
    std::vector<Call> look(double dxPixels, double dyPixels, double unitsPerPixel, double width, double height);
    std::vector<Call> end();
    // The mouse put the handlers' pointer at (x, y) units: the stick goes on
    // from there, so the camera does not jump. A mouse button's release ends
    // the handlers' drag, and the stick presses again at its next motion.
    void mouse(double x, double y, bool released);
    bool held() const { return held_; }

private:
    void pressAtMiddle(std::vector<Call>& calls, double width, double height);

    bool held_ = false;
    // The pointer as the stick has moved it, and where the handlers last saw it.
    double x_ = 0, y_ = 0;
    long shownX_ = 0, shownY_ = 0;
};

}  // namespace zk

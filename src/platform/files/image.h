#pragma once
// A picture's pixels, as the game hands them around: the title picture, a
// block's texture, a frame read back from the screen. 8-bit red, green, blue
// and alpha a pixel, rows top first, nothing between rows.

#include <cstdint>
#include <vector>

namespace zk {

struct Image {
    int width = 0;
    int height = 0;
    // Screen pixels to one logical pixel: above 1 for a frame read back from
    // a high-density display.
    double pixelRatio = 1.0;
    std::vector<uint8_t> rgba;

    bool isNull() const { return width <= 0 || height <= 0; }
};

}  // namespace zk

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
    // The pixel at column x, row y (from the top-left corner), as 0xRRGGBB.
    uint32_t rgb(int x, int y) const {
        const uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

}  // namespace zk

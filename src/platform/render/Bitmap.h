// Pixels in memory: 8-bit RGBA, the top row first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h, std::array<uint8_t, 4> fill = {0, 0, 0, 255});
    bool Empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the top-left corner; out of range reads as transparent black.
    std::array<uint8_t, 4> Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::array<uint8_t, 4> value);
};

}  // namespace platform

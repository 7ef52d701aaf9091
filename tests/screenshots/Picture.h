// An RGB picture, read from a PNG or taken from pixels in memory, with statistics over
// rectangles of it: the one pixel checker of the screenshot and renderer tests.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace platform::test {

using Rgb = std::array<int, 3>;

// Pixels with the origin at the top-left corner; x1 and y1 are one past the last pixel.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

class Picture {
public:
    // Nothing, with a log line, when the file is missing or not an image.
    static std::optional<Picture> Load(const std::filesystem::path& file);
    // From 8-bit RGBA rows, the top row first; nothing, with a log line, when the size and the
    // bytes disagree.
    static std::optional<Picture> FromRgba(int width, int height,
                                           const std::vector<std::uint8_t>& rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Whole() const { return {0, 0, width_, height_}; }
    bool Holds(PixelRect r) const;

    Rgb Pixel(int x, int y) const;
    Rgb Mean(PixelRect r) const;
    // Brightest minus darkest luma (0-255): zero on a flat area, high where letters are.
    int LumaRange(PixelRect r) const;
    // The share of pixels whose every channel is within `tolerance` of `colour`.
    double ShareNear(PixelRect r, Rgb colour, int tolerance) const;
    // Mean absolute channel difference between two rectangles of the same size, pixel by pixel.
    double MeanDifference(PixelRect a, PixelRect b) const;

private:
    Picture(int width, int height, std::vector<std::uint8_t> rgb)
        : width_(width), height_(height), rgb_(std::move(rgb)) {}

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgb_;
};

}  // namespace platform::test

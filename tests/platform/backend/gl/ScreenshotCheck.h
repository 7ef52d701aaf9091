// Checks on rendered pictures for tests: load a PNG, blank or not, how much of a region
// shows a colour (sky, ground, a label's ink).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace platform::test {

// A rectangle in shares of the picture, from its top-left corner.
struct Region {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

using Rgb = std::array<int, 3>;

class ScreenshotCheck {
public:
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    // Where tests leave their pictures for people to look at.
    static std::filesystem::path Save(const Bitmap& image, const std::string& name);
    // True when every pixel is within `tolerance` of the first one.
    static bool IsBlank(const Bitmap& image, int tolerance = 4);
    // Share (0..1) of the region's pixels within `tolerance` of `colour` on every channel.
    static float ShareNear(const Bitmap& image, Region region, Rgb colour, int tolerance);
    // The mean colour of a region.
    static Rgb Mean(const Bitmap& image, Region region);
};

}  // namespace platform::test

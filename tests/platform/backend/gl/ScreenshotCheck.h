// The renderer tests' checks on the pictures they draw, over the shared pixel checker: regions
// in shares of the picture, blank or not, how much of a region shows a colour, its mean colour.
#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Bitmap.h"
#include "tests/screenshots/Picture.h"

namespace platform::test {

// A rectangle in shares of the picture, from its top-left corner.
struct Region {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

class ScreenshotCheck {
public:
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

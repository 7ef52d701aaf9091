// Regions in shares turned into the pixel rectangles of the shared picture checks.
#include "ScreenshotCheck.h"

#include <algorithm>

#include "platform/render/ImageCodec.h"

namespace platform::test {
namespace {

// Clamped to the picture; an empty rectangle counts nothing.
PixelRect Pixels(const Picture& picture, Region r) {
    // Shares are cut down to whole pixels: 0.97 of 1280 is 1241.6 and becomes 1241, while a share
    // of 1 gives 1280, one past the last column.
    const auto at = [](float share, int size) {
        return std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, size);
    };
    return {at(r.x0, picture.Width()), at(r.y0, picture.Height()), at(r.x1, picture.Width()),
            at(r.y1, picture.Height())};
}

}  // namespace

// Pictures of one name share one path, so names must differ between cases to keep each picture. A
// directory that can't be created throws.
std::filesystem::path ScreenshotCheck::Save(const Bitmap& image, const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "longhaul-render-shots";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / (name + ".png");
    ImageCodec::WritePng(file, image);
    return file;
}

bool ScreenshotCheck::IsBlank(const Bitmap& image, int tolerance) {
    const auto picture = Picture::FromRgba(image.width, image.height, image.rgba);
    if (!picture) return true;
    // Compares with the top-left pixel and asks for the full share, so a single pixel out of
    // tolerance makes the picture not blank.
    return picture->ShareNear(picture->Whole(), picture->Pixel(0, 0), tolerance) >= 1.0;
}

float ScreenshotCheck::ShareNear(const Bitmap& image, Region region, Rgb colour, int tolerance) {
    const auto picture = Picture::FromRgba(image.width, image.height, image.rgba);
    // Without a usable picture the share is zero, which fails a test that asks for a minimum.
    if (!picture) return 0.0f;
    return static_cast<float>(picture->ShareNear(Pixels(*picture, region), colour, tolerance));
}

Rgb ScreenshotCheck::Mean(const Bitmap& image, Region region) {
    const auto picture = Picture::FromRgba(image.width, image.height, image.rgba);
    if (!picture) return {0, 0, 0};
    return picture->Mean(Pixels(*picture, region));
}

}  // namespace platform::test

// Pixel statistics over regions of a picture.
#include "ScreenshotCheck.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/ImageCodec.h"

namespace platform::test {
namespace {

template <typename F>
void ForRegion(const Bitmap& image, Region r, F f) {
    int x0 = std::clamp(static_cast<int>(r.x0 * static_cast<float>(image.width)), 0, image.width);
    int x1 = std::clamp(static_cast<int>(r.x1 * static_cast<float>(image.width)), 0, image.width);
    int y0 = std::clamp(static_cast<int>(r.y0 * static_cast<float>(image.height)), 0, image.height);
    int y1 = std::clamp(static_cast<int>(r.y1 * static_cast<float>(image.height)), 0, image.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) f(image.Pixel(x, y));
    }
}

}  // namespace

std::optional<Bitmap> ScreenshotCheck::LoadPng(const std::filesystem::path& file) {
    return ImageCodec::Load(file);
}

std::filesystem::path ScreenshotCheck::Save(const Bitmap& image, const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "longhaul-render-shots";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / (name + ".png");
    ImageCodec::WritePng(file, image);
    return file;
}

bool ScreenshotCheck::IsBlank(const Bitmap& image, int tolerance) {
    if (image.Empty()) return true;
    auto first = image.Pixel(0, 0);
    Rgb c{first[0], first[1], first[2]};
    return ShareNear(image, {}, c, tolerance) >= 1.0f;
}

float ScreenshotCheck::ShareNear(const Bitmap& image, Region region, Rgb colour, int tolerance) {
    long total = 0, near = 0;
    ForRegion(image, region, [&](std::array<uint8_t, 4> p) {
        ++total;
        bool close = true;
        for (int i = 0; i < 3; ++i) close = close && std::abs(p[i] - colour[i]) <= tolerance;
        if (close) ++near;
    });
    return total ? static_cast<float>(near) / static_cast<float>(total) : 0.0f;
}

Rgb ScreenshotCheck::Mean(const Bitmap& image, Region region) {
    long total = 0;
    std::array<long, 3> sum{};
    ForRegion(image, region, [&](std::array<uint8_t, 4> p) {
        ++total;
        for (int i = 0; i < 3; ++i) sum[i] += p[i];
    });
    if (!total) return {0, 0, 0};
    return {static_cast<int>(sum[0] / total), static_cast<int>(sum[1] / total),
            static_cast<int>(sum[2] / total)};
}

}  // namespace platform::test

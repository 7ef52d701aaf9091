// PNG decoding through stb_image, pixels from memory, and pixel statistics.
#include "Picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"

namespace platform::test {
namespace {

// Turns image files or RGBA memory into tightly packed RGB bytes and computes statistics over
// rectangles of them. Both factories check their input before calling the private constructor, so
// a picture has at least one pixel and three bytes for each. The statistics walk a rectangle row
// by row and read through Pixel, which checks no bounds, so callers test a rectangle with Holds
// first.
int Luma(Rgb c) { return (299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000; }

template <typename F>
void ForEach(PixelRect r, F f) {
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) f(x, y);
    }
}

}  // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three channels whatever the file has, which the size computed
    // below relies on. The pointer's deleter frees the decoded pixels on each way out.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.string().c_str(), &w, &h, &channels, 3), &stbi_image_free);
    if (!data || w <= 0 || h <= 0) {
        const char* reason = stbi_failure_reason();
        Log::Error("picture ", file.string(), ": cannot be read (", reason ? reason : "unknown",
                   ")");
        return std::nullopt;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
    return Picture(w, h, std::vector<std::uint8_t>(data.get(), data.get() + bytes));
}

std::optional<Picture> Picture::FromRgba(int width, int height,
                                         const std::vector<std::uint8_t>& rgba) {
    // Negative sizes become 0 and are refused below; cast directly, they would turn into huge
    // counts.
    const std::size_t pixels = static_cast<std::size_t>(std::max(width, 0)) *
                               static_cast<std::size_t>(std::max(height, 0));
    if (pixels == 0 || rgba.size() != pixels * 4) {
        Log::Error("picture of ", width, "x", height, ": ", rgba.size(), " bytes of pixels");
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels * 3);
    // Copies three bytes of every four and leaves out alpha: pixel 1 gives bytes 4, 5 and 6.
    for (std::size_t i = 0; i < pixels; ++i) rgb.insert(rgb.end(), &rgba[i * 4], &rgba[i * 4 + 3]);
    return Picture(width, height, std::move(rgb));
}

bool Picture::Holds(PixelRect r) const {
    // The far edges may equal the size, being one past the last pixel, but an empty or reversed
    // rectangle is refused.
    return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width_ && r.y1 <= height_ && r.x0 < r.x1 &&
           r.y0 < r.y1;
}

Rgb Picture::Pixel(int x, int y) const {
    // In a picture 100 wide, pixel (2, 1) starts at (1 * 100 + 2) * 3 = 306.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                           3;
    return {rgb_[at], rgb_[at + 1], rgb_[at + 2]};
}

Rgb Picture::Mean(PixelRect r) const {
    std::array<long long, 3> sum{};
    ForEach(r, [&](int x, int y) {
        Rgb p = Pixel(x, y);
        for (int i = 0; i < 3; ++i) sum[i] += p[i];
    });
    const long long count = static_cast<long long>(r.Width()) * r.Height();
    // An empty rectangle gives black instead of a division by zero.
    if (count <= 0) return {0, 0, 0};
    // Integer division drops the fraction, so a mean of 99.9 counts as 99.
    return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
            static_cast<int>(sum[2] / count)};
}

int Picture::LumaRange(PixelRect r) const {
    // Starting the wrong way round lets the first pixel set both ends. If there is none, hi stays
    // below lo and the result is 0.
    int lo = 255, hi = 0;
    ForEach(r, [&](int x, int y) {
        int l = Luma(Pixel(x, y));
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    });
    return hi >= lo ? hi - lo : 0;
}

double Picture::ShareNear(PixelRect r, Rgb colour, int tolerance) const {
    long long near = 0;
    ForEach(r, [&](int x, int y) {
        Rgb p = Pixel(x, y);
        bool close = true;
        for (int i = 0; i < 3; ++i) close = close && std::abs(p[i] - colour[i]) <= tolerance;
        if (close) ++near;
    });
    const long long count = static_cast<long long>(r.Width()) * r.Height();
    return count > 0 ? static_cast<double>(near) / static_cast<double>(count) : 0.0;
}

double Picture::MeanDifference(PixelRect a, PixelRect b) const {
    // The largest difference possible stands for sizes that cannot be compared.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 255.0;
    long long sum = 0;
    ForEach(a, [&](int x, int y) {
        // Maps each pixel to the same offset in the other rectangle: with a starting at x 10 and b
        // at 60, x 12 is compared with 62.
        Rgb p = Pixel(x, y), q = Pixel(x - a.x0 + b.x0, y - a.y0 + b.y0);
        for (int i = 0; i < 3; ++i) sum += std::abs(p[i] - q[i]);
    });
    const long long count = static_cast<long long>(a.Width()) * a.Height() * 3;
    return count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
}

}  // namespace platform::test

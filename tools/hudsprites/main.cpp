// longhaul_hudsprites: draws the HUD's white sprites and icons into Textures/Hud.
#include <stb_image_write.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "Icons.h"
#include "Sprites.h"

namespace {

// 4 x 4 samples a pixel, each inside or not: the edge's coverage becomes the alpha.
constexpr int kSamples = 4;
// The icon paths are laid out for this size and the cairo context gets no scale, so another value
// would crop them or leave a margin.
constexpr int kIconSize = 128;

std::vector<std::uint8_t> Draw(const hudsprites::Sprite& sprite) {
    // All four channels start at 255 and only the alpha is overwritten below, so fully transparent
    // pixels stay white too and bring no dark fringe when the image is filtered.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sprite.size * sprite.size) * 4, 255);
    for (int y = 0; y < sprite.size; ++y) {
        for (int x = 0; x < sprite.size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of the sub-cells, at 0.125, 0.375, 0.625 and
                    // 0.875 of the pixel, so the grid is not biased to one side.
                    const hudsprites::Point p{x + (sx + 0.5f) / kSamples,
                                              y + (sy + 0.5f) / kSamples};
                    if (sprite.distance(p) <= 0) ++inside;
                }
            }
            // Integer division rounds down: 8 of 16 samples give 127, and all 16 give exactly 255.
            rgba[(static_cast<std::size_t>(y) * sprite.size + x) * 4 + 3] =
                static_cast<std::uint8_t>(inside * 255 / (kSamples * kSamples));
        }
    }
    return rgba;
}

// Cairo anti-aliases the paths itself; its white, premultiplied pixels keep only their alpha.
std::vector<std::uint8_t> Draw(const hudsprites::Icon& icon) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    icon.draw(cr);
    // The surface outlives its context, and it must be flushed before its pixels are read
    // directly.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kIconSize * kIconSize) * 4, 255);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes, which may be more than width x 4, so rows are stepped
    // by the stride.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            std::uint32_t argb = 0;
            // Cairo stores each pixel as a 32-bit number in the machine's byte order; copying it
            // whole keeps the alpha in the top 8 bits on any machine.
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            rgba[(static_cast<std::size_t>(y) * kIconSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(argb >> 24);
        }
    }
    // The pixel data belongs to the surface, so it goes only after the last alpha has been copied
    // out.
    cairo_surface_destroy(surface);
    return rgba;
}

bool Write(const std::string& out, const std::string& name, int size,
           const std::vector<std::uint8_t>& rgba) {
    const auto file = (std::filesystem::path(out) / (name + ".png")).string();
    // stb returns 0 on failure; its last argument is the row length in bytes.
    if (stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) return true;
    std::cerr << "longhaul_hudsprites: cannot write " << file << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the HUD's sprites."};
    std::string out;
    app.add_option("--out", out, "folder to write the images into (content/resources/Textures/Hud)")
        ->required();
    // On a bad command line or --help this macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    // With an error code the call does not throw; a folder that could not be made shows up as the
    // first failed Write.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    // The first failure ends the run with exit code 1, and images written before it stay on disk.
    for (const hudsprites::Sprite& sprite : hudsprites::Catalogue()) {
        if (!Write(out, sprite.name, sprite.size, Draw(sprite))) return 1;
    }
    for (const hudsprites::Icon& icon : hudsprites::IconCatalogue()) {
        if (!Write(out, icon.name, kIconSize, Draw(icon))) return 1;
    }
    return 0;
}

// longhaul_hudsprites: draws the HUD's white sprites into Textures/Hud.
#include <stb_image_write.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <vector>

#include "Sprites.h"

namespace {

// 4 x 4 samples a pixel, each inside or not: the edge's coverage becomes the alpha.
constexpr int kSamples = 4;

std::vector<std::uint8_t> Draw(const hudsprites::Sprite& sprite) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(sprite.size * sprite.size) * 4, 255);
    for (int y = 0; y < sprite.size; ++y) {
        for (int x = 0; x < sprite.size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const hudsprites::Point p{x + (sx + 0.5f) / kSamples,
                                              y + (sy + 0.5f) / kSamples};
                    if (sprite.distance(p) <= 0) ++inside;
                }
            }
            rgba[(static_cast<std::size_t>(y) * sprite.size + x) * 4 + 3] =
                static_cast<std::uint8_t>(inside * 255 / (kSamples * kSamples));
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the HUD's sprites."};
    std::string out;
    app.add_option("--out", out, "folder to write the images into (content/resources/Textures/Hud)")
        ->required();
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const hudsprites::Sprite& sprite : hudsprites::Catalogue()) {
        const std::vector<std::uint8_t> rgba = Draw(sprite);
        const auto file = (std::filesystem::path(out) / (sprite.name + ".png")).string();
        if (!stbi_write_png(file.c_str(), sprite.size, sprite.size, 4, rgba.data(),
                            sprite.size * 4)) {
            std::cerr << "longhaul_hudsprites: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

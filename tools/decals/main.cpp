// longhaul_decalgen: draws the decal images into Textures/Decals, or the city's signs into
// Textures/Signs.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Catalogue.h"

// Reads the options, loads the font, then draws each image of the chosen catalogue on a canvas of
// its own and writes it as a PNG. The first failed write ends the run with 1, and files already
// written stay.
int main(int argc, char** argv) {
    CLI::App app{"Draws the truck decal images and the city's sign faces."};
    std::string out;
    bool signs = false;
    app.add_option("--out", out,
                   "folder to write the images into (content/resources/Textures/Decals, or "
                   "Textures/Signs with --signs)")
        ->required();
    app.add_flag("--signs", signs, "draw the city's sign faces instead of the truck decals");
    CLI11_PARSE(app, argc, argv);

    const decals::Lettering lettering;
    if (!lettering.Valid()) return 1;
    std::error_code error;
    // With an error_code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(out, error);
    for (const decals::DecalImage& image : signs ? decals::SignCatalogue() : decals::Catalogue()) {
        decals::Canvas canvas(image.width, image.height);
        // Mirroring has to come before drawing, as a transform affects only later path calls.
        if (image.mirrored) canvas.Mirror();
        image.draw(canvas, lettering);
        const auto file = std::filesystem::path(out) / (image.name + ".png");
        if (!canvas.WritePng(file)) {
            std::cerr << "longhaul_decalgen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

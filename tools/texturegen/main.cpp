// longhaul_texturegen: draws the world's textures into Textures/World, or a contact sheet of them.
#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "Catalogue.h"
#include "ContactSheet.h"

// Parses the options, walks the catalogue once and gives each design that --only lets through a
// fresh canvas to draw on. With --out the canvas goes straight to a PNG named after the design;
// with --sheet it is also collected, and the sheet is written after the loop. The exit code is 2
// when neither output is asked for and 1 at the first failed write, which ends the run.
int main(int argc, char** argv) {
    CLI::App app{"Draws the world's textures."};
    std::string out, sheet, only;
    app.add_option("--out", out,
                   "folder to write the images into (content/resources/Textures/World)");
    app.add_option("--sheet", sheet, "also write a contact sheet of all images to this PNG file");
    app.add_option("--only", only, "draw only the texture of this name");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && sheet.empty()) {
        std::cerr << "longhaul_texturegen: give --out or --sheet\n";
        return 2;
    }

    // Missing parent folders are made too, and a folder that already exists is no error.
    if (!out.empty()) std::filesystem::create_directories(out);
    texturegen::ContactSheet contact;
    for (const texturegen::Design& design : texturegen::Catalogue()) {
        if (!only.empty() && design.name != only) continue;
        texturegen::Canvas canvas(design.width, design.height, design.alpha);
        design.draw(canvas);
        if (!out.empty()) {
            const auto file = std::filesystem::path(out) / (design.name + ".png");
            if (!canvas.WritePng(file)) {
                std::cerr << "longhaul_texturegen: cannot write " << file << "\n";
                return 1;
            }
        }
        if (!sheet.empty()) contact.Add(design, canvas);
    }
    if (!sheet.empty() && !contact.Write(sheet)) {
        std::cerr << "longhaul_texturegen: cannot write " << sheet << "\n";
        return 1;
    }
    return 0;
}

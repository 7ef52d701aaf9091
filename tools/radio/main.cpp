// longhaul_radiogen: writes the radio's songs and announcer clips into Sounds/Radio.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Announcer.h"
#include "SongBook.h"
#include "Studio.h"

// Builds the whole radio in one run: the jingle first because idents need it, then the songs, then
// every programme's lines. The flag ok carries the first failure through the loops, so later items
// are skipped, yet the scratch folder is still removed and the exit code becomes 1. Serials follow
// list order: the five songs take 1001 to 1005 and the spoken lines continue from 1006, so
// inserting an item shifts those after it.
int main(int argc, char** argv) {
    CLI::App app{"Makes the radio's songs and announcer clips."};
    std::string out;
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    app.add_option("--out", out, "folder to write into (content/resources/Sounds/Radio)")
        ->required();
    app.add_option("--soundfont", soundfont, "General MIDI soundfont (fluid-soundfont-gm)");
    CLI11_PARSE(app, argc, argv);

    radio::Studio studio{out, std::filesystem::path(out) / ".scratch", soundfont};
    std::error_code error;
    std::filesystem::create_directories(studio.scratch, error);
    // Serial numbers fixed per file: oggenc would pick random ones.
    uint32_t serial = 1000;
    bool ok = studio.MakeJingle();
    for (const radio::Style& style : radio::SongBook()) {
        ok = ok && studio.MakeSong(style, ++serial);
    }
    for (const radio::Programme& programme : radio::Programmes()) {
        for (std::size_t i = 0; ok && i < programme.lines.size(); ++i) {
            ok = studio.MakeLocution(programme, i, ++serial);
        }
    }
    std::filesystem::remove_all(studio.scratch, error);
    return ok ? 0 : 1;
}

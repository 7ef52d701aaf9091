// longhaul_soundgen: synthesises the game's sounds with sox into content/resources/Sounds.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "RunSox.h"
#include "SoundCatalogue.h"

namespace {

// Only arguments ending in .wav are joined to the folder, so options, effects and numbers pass
// through unchanged: with `out` as "s", "GasPump.wav" becomes "s/GasPump.wav" and "22050" stays.
sounds::SoxRun InFolder(const sounds::SoxRun& run, const std::filesystem::path& out) {
    sounds::SoxRun placed = run;
    for (std::string& arg : placed) {
        if (arg.ends_with(".wav")) arg = (out / arg).string();
    }
    return placed;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sounds with sox."};
    std::string out;
    app.add_option("--out", out, "folder to write the sounds into (content/resources/Sounds)")
        ->required();
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const sounds::SoundRecipe& recipe : sounds::Catalogue()) {
        for (const sounds::SoxRun& run : recipe.runs) {
            // Later runs read the parts that earlier ones wrote, so the first failure ends the
            // program with 1 and leaves that recipe's parts in the folder.
            if (!sounds::RunSox(InFolder(run, out))) return 1;
        }
        for (const std::string& part : recipe.scratch) {
            std::filesystem::remove(std::filesystem::path(out) / part, error);
        }
    }
    return 0;
}

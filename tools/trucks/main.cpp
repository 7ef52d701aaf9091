// longhaul_truckgen: writes the truck prefabs Trucks/<Model>.json from the model table, or with
// --trailers the trailer prefabs Trailers/<Name>.json.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "GeneratedFile.h"
#include "PrefabText.h"
#include "TrailerBuilder.h"
#include "TruckBuilder.h"

// Reads the options, then builds each prefab in memory, turns it into indented text and writes it
// to the output folder under the model's name. CLI11_PARSE itself returns from main on bad options
// or a request for help. A failed write ends the run at once with exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"Writes the truck prefabs of the models in the truck model table."};
    std::string out;
    std::string only;
    app.add_option("--out", out, "folder to write <Model>.json into (content/resources/Trucks)")
        ->required();
    app.add_option("--model", only, "write only this model");
    bool trailers = false;
    app.add_flag("--trailers", trailers, "write the trailers instead (content/resources/Trailers)");
    CLI11_PARSE(app, argc, argv);

    // Trailers come from their own list, so neither --model nor the table check below applies to
    // them.
    if (trailers) {
        for (const game::TrailerModel& model : game::TrailerModels()) {
            const auto path = std::filesystem::path(out) / (model.name + ".json");
            const std::string text =
                game::prefab::PrefabText::Indented(game::TrailerBuilder(model).Build());
            if (!game::prefab::GeneratedFile::Write("longhaul_truckgen", path, text)) return 1;
        }
        return 0;
    }

    // Checked before any truck is written, since a table row with no body work would otherwise
    // just yield no prefab.
    if (game::TruckModels().size() != game::TruckModelTable::kRows.size()) {
        std::cerr << "the truck model table and the body work of the models disagree\n";
        return 1;
    }
    int written = 0;
    for (const game::TruckModel& model : game::TruckModels()) {
        // An empty filter lets every model through; otherwise the name must match exactly, case
        // included.
        if (!only.empty() && model.name != only) continue;
        const auto path = std::filesystem::path(out) / (model.name + ".json");
        const auto prefab = game::TruckBuilder(model).Build();
        const std::string text = game::prefab::PrefabText::Indented(prefab);
        if (!game::prefab::GeneratedFile::Write("longhaul_truckgen", path, text)) return 1;
        ++written;
    }
    if (written == 0) {
        std::cerr << "no model named '" << only << "'\n";
        return 1;
    }
    return 0;
}

// Command line of the job generator: reads the city's job places, writes the jobs' files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "JobGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the jobs of the driving scene and the trucks' cargo lists"};
    std::filesystem::path resources = "content/resources";
    app.add_option("--resources", resources, "The resources folder to read from and write into")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto placesPath = resources / game::jobgen::JobGenerator::kPlacesFile;
    std::ifstream in(placesPath, std::ios::binary);
    std::ostringstream places;
    places << in.rdbuf();
    if (!in.is_open()) {
        std::cerr << "longhaul_jobgen: cannot read " << placesPath << '\n';
        return 1;
    }
    const game::jobgen::JobFiles files = game::jobgen::JobGenerator::Generate(places.str());
    if (!files.error.empty()) {
        std::cerr << "longhaul_jobgen: " << placesPath << ": " << files.error << '\n';
        return 1;
    }
    for (const auto& [name, text] : files.files) {
        const auto path = resources / name;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "longhaul_jobgen: cannot write " << path << '\n';
            return 1;
        }
        std::cout << "wrote " << path << " (" << text.size() << " bytes)\n";
    }
    return 0;
}

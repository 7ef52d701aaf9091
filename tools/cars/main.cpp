// longhaul_cargen: writes the traffic cars' prefabs, meshes and materials into the resources.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "BodyMesh.h"
#include "CarPrefab.h"
#include "GeneratedFile.h"
#include "PrefabText.h"
#include "WheelMesh.h"

namespace {

using game::prefab::GeneratedFile;
using game::prefab::PrefabText;

// Runs the whole generation in one pass: for each model the two prefabs and the body mesh, then
// the shared wheel meshes and trim material, then one material per paint. File names come from the
// same CarPrefab names the prefabs refer to. The first write that reports failure ends the run
// with exit code 1, and files written before it stay.
constexpr const char* kTool = "longhaul_cargen";

std::string Material(const std::array<float, 3>& rgb, const char* texture) {
    const auto n = game::prefab::PrefabNumbers::Millimetres();
    cars::Json m;
    m["shader"] = "Standard";
    m["color"] = {n.Of(rgb[0]), n.Of(rgb[1]), n.Of(rgb[2]), 1.0};
    // Without a texture the key is left out altogether, which is how the paints are written.
    if (texture) m["mainTexture"] = texture;
    return m.dump() + '\n';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the traffic cars: prefabs, body and wheel meshes, paints and trim."};
    std::string out;
    app.add_option("--out", out, "resource folder to write into (content/resources)")->required();
    // Returns from main by itself on bad arguments or --help, so nothing below runs without --out.
    CLI11_PARSE(app, argc, argv);
    const std::filesystem::path root(out);
    auto write = [&](const std::filesystem::path& path, const std::string& text) {
        return GeneratedFile::Write(kTool, root / path, text);
    };

    for (const cars::CarModel& model : cars::CarModels()) {
        // CarPrefab keeps a reference to the model, so model has to outlive it, as it does within
        // this loop.
        const cars::CarPrefab prefab(model);
        const cars::MeshBuilder body = cars::BodyMesh(model).Build();
        std::cout << model.name << ": " << body.TriangleCount() << " body triangles\n";
        if (!write("Vehicles/Cars/" + model.name + ".json", PrefabText::Format(prefab.RoadCar())) ||
            !write("Vehicles/Cars/" + model.name + "Npc.json",
                   PrefabText::Format(prefab.PathVehicle())) ||
            !write("Meshes/" + cars::CarPrefab::BodyMeshName(model) + ".json", body.Json())) {
            return 1;
        }
    }
    const cars::MeshBuilder wheel = cars::WheelMesh::Build(false);
    std::cout << "wheel: " << wheel.TriangleCount() << " triangles\n";
    if (!write(std::string("Meshes/") + cars::CarPrefab::kWheelMesh + ".json", wheel.Json()) ||
        !write(std::string("Meshes/") + cars::CarPrefab::kTwinWheelMesh + ".json",
               cars::WheelMesh::Build(true).Json()) ||
        !write(std::string("Materials/") + cars::CarPrefab::kTrimMaterial + ".json",
               Material({1, 1, 1}, "Textures/World/CarTrim"))) {
        return 1;
    }
    for (std::size_t i = 0; i < cars::BodyColours().size(); ++i) {
        // Goes by index because the names in CarColor's list are built from the same numbers.
        const auto name = cars::CarPrefab::PaintMaterialName(static_cast<int>(i));
        if (!write("Materials/" + name + ".json", Material(cars::BodyColours()[i].rgb, nullptr))) {
            return 1;
        }
    }
    return 0;
}

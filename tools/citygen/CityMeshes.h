// Low-poly round meshes for the city's thousands of crowns, posts and bins: the built-in sphere
// and cylinder carry far more triangles than a piece a few metres across needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::citygen {

// A mesh resource the generator writes: its name (Meshes/<name>.json) and its JSON text.
struct MeshFile {
    std::string name;
    std::string text;
};

class CityMeshes {
public:
    // A sphere of diameter 1, as the built-in "Sphere".
    static constexpr std::string_view kCrown = "CityCrown";
    // A cylinder of diameter 1 from y -1 to 1, as the built-in "Cylinder".
    static constexpr std::string_view kPole = "CityPole";

    static std::vector<MeshFile> Files();
};

}  // namespace game::citygen

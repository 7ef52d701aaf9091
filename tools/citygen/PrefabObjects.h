// Builds the JSON of the city's static, visible pieces over the shared prefab writer.
#pragma once

#include <optional>
#include <string_view>

#include "PrefabObject.h"

namespace game::citygen {

using Json = prefab::Json;

// Centimetres are plenty for a city, and shorter numbers keep the file small.
inline constexpr prefab::PrefabNumbers kCityNumbers = prefab::PrefabNumbers::Centimetres();

// A static, visible piece of the city.
struct Solid {
    std::string_view name;
    std::string_view mesh = "Cube";
    std::string_view layer;  // empty for the default layer
    glm::vec3 centre{0.0f};
    std::optional<glm::vec3> euler;  // left out when none
    glm::vec3 scale{1.0f};
    std::string_view material;  // a name in the material library
    std::string_view texture;   // when set, the material's main texture instead of its own
    bool collider = false;      // a box around the mesh
    // The collider reaches this far below the piece: one box for a building's stacked walls.
    float colliderBelow = 0.0f;
    bool castShadows = true;
    // A tree's piece that only shows near the camera: far trees keep their main crowns.
    bool nearOnly = false;
};

class PrefabObjects {
public:
    static Json Make(const Solid& solid);
};

}  // namespace game::citygen

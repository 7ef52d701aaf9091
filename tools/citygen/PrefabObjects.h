// Builds the JSON of the prefab's scene objects: groups and static meshes with their looks.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace game::citygen {

using Json = nlohmann::ordered_json;

// A static, visible piece of the city.
struct Solid {
    std::string_view name;
    std::string_view mesh = "Cube";
    std::string_view layer;  // empty for the default layer
    glm::vec3 centre{0.0f};
    glm::vec3 scale{1.0f};
    std::string_view material;  // a name in the material library
    bool collider = false;      // a box around the mesh
    bool castShadows = true;
};

class PrefabObjects {
public:
    // Centimetres are plenty for a city, and shorter numbers keep the file small.
    static Json Rounded(float value);
    static Json Rounded(glm::vec3 value);
    // An object with a name, optionally on a layer, and an empty list of children.
    static Json Group(std::string_view name, std::string_view layer = {});
    static Json Make(const Solid& solid);
};

}  // namespace game::citygen

// Builds the JSON of prefab scene objects in the shape the scene loader reads: named objects,
// transforms and static or moving mesh parts.
#pragma once

#include <optional>
#include <string_view>

#include "PrefabNumbers.h"

namespace game::prefab {

// A visible piece drawn with one of the primitive meshes.
struct MeshPart {
    std::string_view name;
    std::string_view layer;  // left out when empty: the default layer
    std::string_view mesh = "Cube";
    glm::vec3 position{0.0f};
    std::optional<glm::vec3> euler;  // left out when none
    glm::vec3 scale{1.0f};
    Json material;  // a material library name, or a material written out
    bool isStatic = false;
    bool castShadows = true;
};

class PrefabObject {
public:
    // {"name", "layer"}: the layer left out when empty.
    static Json Named(std::string_view name, std::string_view layer = {});
    // A named object with an empty list of children.
    static Json Group(std::string_view name, std::string_view layer = {});
    static Json Transform(PrefabNumbers numbers, glm::vec3 position,
                          std::optional<glm::vec3> euler = std::nullopt,
                          std::optional<glm::vec3> scale = std::nullopt);
    static Json Mesh(const MeshPart& part, PrefabNumbers numbers);

    static void AddChild(Json& parent, Json child);
    // The object with an id, written first so the files read well.
    static Json WithId(std::string_view id, const Json& object);
};

}  // namespace game::prefab

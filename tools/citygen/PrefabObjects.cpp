// Scene-object JSON in the shape the scene loader reads.
#include "PrefabObjects.h"

#include <cmath>

namespace game::citygen {

Json PrefabObjects::Rounded(float value) {
    const double cm = std::nearbyint(static_cast<double>(value) * 100.0);
    // Whole metres print without a fraction; -0 prints as 0.
    if (std::fmod(cm, 100.0) == 0.0) return static_cast<long long>(cm / 100.0);
    return cm / 100.0;
}

Json PrefabObjects::Rounded(glm::vec3 value) {
    return Json::array({Rounded(value.x), Rounded(value.y), Rounded(value.z)});
}

Json PrefabObjects::Group(std::string_view name, std::string_view layer) {
    Json group;
    group["name"] = name;
    if (!layer.empty()) group["layer"] = layer;
    group["children"] = Json::array();
    return group;
}

Json PrefabObjects::Make(const Solid& solid) {
    Json object;
    object["name"] = solid.name;
    if (!solid.layer.empty()) object["layer"] = solid.layer;
    object["transform"] = {{"position", Rounded(solid.centre)}, {"scale", Rounded(solid.scale)}};
    Json renderer = {{"isStatic", true}, {"materials", Json::array({solid.material})}};
    if (!solid.castShadows) renderer["castShadows"] = false;
    Json components = Json::array();
    components.push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", solid.mesh}}}});
    components.push_back({{"type", "MeshRenderer"}, {"fields", renderer}});
    if (solid.collider) {
        Json box = {{"type", "BoxCollider"}};
        // The cylinder mesh is two units tall.
        if (solid.mesh == "Cylinder") box["fields"] = {{"size", {1, 2, 1}}};
        components.push_back(box);
    }
    object["components"] = components;
    return object;
}

}  // namespace game::citygen

// Scene-object JSON; member order is part of the output, so each builder writes its keys in
// the order the committed files have them.
#include "PrefabObject.h"

namespace game::prefab {

// Builds scene objects in an ordered JSON type, where keys keep the order in which they are first
// assigned. Group and Mesh start from Named and append their own keys, and Mesh rounds its
// transform through the PrefabNumbers it is given. AddChild and WithId then work on finished
// objects: the first changes its parent in place, the second returns a copy.
Json PrefabObject::Named(std::string_view name, std::string_view layer) {
    Json object;
    object["name"] = name;
    if (!layer.empty()) object["layer"] = layer;
    return object;
}

Json PrefabObject::Group(std::string_view name, std::string_view layer) {
    Json group = Named(name, layer);
    group["children"] = Json::array();
    return group;
}

Json PrefabObject::Transform(PrefabNumbers numbers, glm::vec3 position,
                             std::optional<glm::vec3> euler, std::optional<glm::vec3> scale) {
    Json transform;
    transform["position"] = numbers.Of(position);
    if (euler) transform["euler"] = numbers.Of(*euler);
    if (scale) transform["scale"] = numbers.Of(*scale);
    return transform;
}

Json PrefabObject::Mesh(const MeshPart& part, PrefabNumbers numbers) {
    Json object = Named(part.name, part.layer);
    object["transform"] = Transform(numbers, part.position, part.euler, part.scale);
    Json renderer;
    if (part.isStatic) renderer["isStatic"] = true;
    renderer["materials"] = Json::array({part.material});
    if (!part.castShadows) renderer["castShadows"] = false;
    object["components"] = Json::array({
        {{"type", "MeshFilter"}, {"fields", {{"mesh", part.mesh}}}},
        {{"type", "MeshRenderer"}, {"fields", std::move(renderer)}},
    });
    return object;
}

// Makes the list on the first child, so an object from Named can become a parent too.
void PrefabObject::AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

// New keys go to the end of an ordered object, so an id can come first only in a fresh one. An id
// already in the object replaces the value given here.
Json PrefabObject::WithId(std::string_view id, const Json& object) {
    Json out;
    out["id"] = id;
    for (const auto& [key, value] : object.items()) out[key] = value;
    return out;
}

}  // namespace game::prefab

// Prefab JSON pieces. Cylinders are two units long in the mesh library, so their length is
// halved when turned into a scale.
#include "PrefabParts.h"

#include <optional>

namespace game {
namespace {

// Builds the JSON objects that the truck and trailer generators assemble into a prefab tree. Group
// and Part hand their names, poses and sizes to the shared prefab writer, while BoxCollider and
// the material makers write their JSON directly. Materials are plain values passed into Part, and
// finished pieces are hung on a parent with AddChild. The class keeps no state, so the order of
// calls matters only where one result is fed into another. An all-zero euler is passed on as no
// rotation at all.
std::optional<Vec> Turned(Vec euler) {
    if (euler.x == 0 && euler.y == 0 && euler.z == 0) return std::nullopt;
    return euler;
}

}  // namespace

Json PrefabParts::Group(const std::string& name, const std::string& layer, Vec position,
                        Vec euler) {
    Json j = prefab::PrefabObject::Named(name, layer);
    j["transform"] = prefab::PrefabObject::Transform(kTruckNumbers, position, Turned(euler));
    return j;
}

Json PrefabParts::Part(const std::string& name, const std::string& layer, const std::string& mesh,
                       Vec position, Vec size, const Json& material, Vec euler) {
    // A caller gives the full length: a U-bolt 0.26 long gets a y scale of 0.13. `size` is a copy,
    // so the caller's vector keeps its value.
    if (mesh == "Cylinder") size.y *= 0.5f;
    return prefab::PrefabObject::Mesh({.name = name,
                                       .layer = layer,
                                       .mesh = mesh,
                                       .position = position,
                                       .euler = Turned(euler),
                                       .scale = size,
                                       .material = material},
                                      kTruckNumbers);
}

Json PrefabParts::BoxCollider(const std::string& name, Vec position, Vec size) {
    Json j;
    j["name"] = name;
    j["tag"] = "Truck";
    j["layer"] = "Truck";
    j["transform"] = {{"position", Array(position)}};
    j["components"] = Json::array({{{"type", "BoxCollider"}, {"fields", {{"size", Array(size)}}}}});
    return j;
}

// Changes only the part's own renderers, not its children, and leaves receiveShadows alone;
// WithoutShadows is the one that walks a whole tree.
Json PrefabParts::Unshadowed(Json part) {
    for (Json& component : part["components"]) {
        if (component["type"] == "MeshRenderer") component["fields"]["castShadows"] = false;
    }
    return part;
}

void PrefabParts::WithoutShadows(Json& tree) {
    // The lookups are guarded because indexing a missing key on a mutable Json would add it as
    // null, and plain groups may have neither key.
    if (tree.contains("components")) {
        for (Json& component : tree["components"]) {
            if (component["type"] != "MeshRenderer") continue;
            component["fields"]["castShadows"] = false;
            component["fields"]["receiveShadows"] = false;
        }
    }
    if (tree.contains("children")) {
        for (Json& child : tree["children"]) WithoutShadows(child);
    }
}

Json PrefabParts::Paint(Colour c) {
    return {{"shader", "Legacy Shaders/Diffuse"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}};
}

Json PrefabParts::Gloss(Colour c) {
    return {{"shader", "Standard"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}};
}

Json PrefabParts::CabPaint(const TruckModel& model) { return Named("Paint01", Gloss(model.paint)); }

Json PrefabParts::AccentPaint(const TruckModel& model) {
    return Named("Paint02", Gloss(model.bodyPaint));
}

Json PrefabParts::Glass(float alpha) {
    return {{"shader", "Alpha/Diffuse"}, {"color", Json::array({0.55, 0.7, 0.8, Round(alpha)})}};
}

Json PrefabParts::Lamp(Colour c) {
    return {{"shader", "Unlit/Color"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}};
}

Json PrefabParts::Named(const std::string& name, const Json& material) {
    Json named = {{"name", name}};
    // The material's keys are merged over the name, so a material that already has a "name" keeps
    // its own. It must be an object: update throws on a bare string such as "TruckBrightMetal".
    named.update(material);
    return named;
}

Json PrefabParts::Lens(Colour c, float alpha) {
    return {{"shader", "Unlit/Transparent"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), Round(alpha)})}};
}

Json PrefabParts::Label(const std::string& name, const std::string& layer, Vec position,
                        const std::string& text, float height, Colour c) {
    Json j = Group(name, layer, position);
    j["components"] =
        Json::array({{{"type", "TextMesh"},
                      {"fields",
                       {{"text", text},
                        {"characterSize", Round(height)},
                        {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}}}}});
    return j;
}

void PrefabParts::AddSlats(Json& parent, const std::string& layer, Vec centre, Vec size, int count,
                           const Json& material) {
    const float pitch = size.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Bars sit at the middle of equal shares of the height. For a height of 1.3 and 6 bars the
        // pitch is about 0.217, the first centre lies 0.108 above the lower edge and each bar is
        // 0.076 tall.
        const float y = centre.y - size.y * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
        // Bars are centred a full depth ahead of `centre`, so callers set `centre.z` back to allow
        // for it.
        AddChild(parent, Part("Slat", layer, "Cube", {centre.x, y, centre.z + size.z},
                              {size.x * 0.94f, pitch * 0.35f, size.z}, material));
    }
}

}  // namespace game

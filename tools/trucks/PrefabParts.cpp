// Prefab JSON pieces. Cylinders are two units long in the mesh library, so their length is
// halved when turned into a scale.
#include "PrefabParts.h"

#include <cmath>

namespace game {

double PrefabParts::Round(float v) {
    const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the files
}

Json PrefabParts::Array(Vec v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

Json PrefabParts::Group(const std::string& name, const std::string& layer, Vec position,
                        Vec euler) {
    Json j;
    j["name"] = name;
    j["layer"] = layer;
    Json transform;
    transform["position"] = Array(position);
    if (euler.x != 0 || euler.y != 0 || euler.z != 0) transform["euler"] = Array(euler);
    j["transform"] = transform;
    return j;
}

Json PrefabParts::Part(const std::string& name, const std::string& layer, const std::string& mesh,
                       Vec position, Vec size, const Json& material, Vec euler) {
    Json j = Group(name, layer, position, euler);
    if (mesh == "Cylinder") size.y *= 0.5f;
    j["transform"]["scale"] = Array(size);
    j["components"] = Json::array(
        {{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
         {{"type", "MeshRenderer"}, {"fields", {{"materials", Json::array({material})}}}}});
    return j;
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

Json PrefabParts::Paint(Colour c) {
    return {{"shader", "Legacy Shaders/Diffuse"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}};
}

Json PrefabParts::Glass(float alpha) {
    return {{"shader", "Alpha/Diffuse"}, {"color", Json::array({0.55, 0.7, 0.8, Round(alpha)})}};
}

Json PrefabParts::Lamp(Colour c) {
    return {{"shader", "Unlit/Color"},
            {"color", Json::array({Round(c[0]), Round(c[1]), Round(c[2]), 1.0})}};
}

void PrefabParts::AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

void PrefabParts::AddSlats(Json& parent, const std::string& layer, Vec centre, Vec size, int count,
                           const Json& material) {
    const float pitch = size.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float y = centre.y - size.y * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
        AddChild(parent, Part("Slat", layer, "Cube", {centre.x, y, centre.z + size.z},
                              {size.x * 0.94f, pitch * 0.35f, size.z}, material));
    }
}

Json PrefabParts::WithId(const std::string& id, const Json& object) {
    Json out;
    out["id"] = id;
    for (const auto& [key, value] : object.items()) out[key] = value;
    return out;
}

}  // namespace game

// Small builders for the JSON of prefab objects: empty groups, mesh parts, colliders, materials.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "TruckModel.h"

namespace game {

using Json = nlohmann::ordered_json;

struct Vec {
    float x = 0, y = 0, z = 0;
};

class PrefabParts {
public:
    // Numbers are written to the millimetre, so the files diff cleanly between runs.
    static double Round(float v);
    static Json Array(Vec v);

    static Json Group(const std::string& name, const std::string& layer, Vec position = {},
                      Vec euler = {});
    // A primitive mesh ("Cube", "Cylinder", "Sphere") scaled to `size`: a cylinder's size
    // is diameter, length, diameter along its own axis (local y).
    static Json Part(const std::string& name, const std::string& layer, const std::string& mesh,
                     Vec position, Vec size, const Json& material, Vec euler = {});
    static Json BoxCollider(const std::string& name, Vec position, Vec size);

    static Json Paint(Colour c);
    static Json Glass(float alpha);
    static Json Lamp(Colour c);

    static void AddChild(Json& parent, Json child);
    // `count` horizontal bars spread over the face of a grille of `size` at `centre`.
    static void AddSlats(Json& parent, const std::string& layer, Vec centre, Vec size, int count,
                         const Json& material);
    // The object with an id, written first so the files read well.
    static Json WithId(const std::string& id, const Json& object);
};

}  // namespace game

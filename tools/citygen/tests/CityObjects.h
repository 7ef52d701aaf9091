// Reads the placed objects of a generated city prefab on the ground plane: an object's
// children turned and moved by its own transform, as the engine would place them.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "CityRoads.h"

namespace game::citygen {

using CityJson = nlohmann::ordered_json;

// The city's direct child of that name, or null.
const CityJson* CityGroup(const CityJson& city, const std::string& name);
glm::vec3 JsonVec(const CityJson& j);

// A frame turned about the vertical by a multiple of a quarter: the city's objects are.
struct GroundFrame {
    glm::vec3 origin{0.0f};
    float yaw = 0.0f;  // degrees

    static GroundFrame Of(const CityJson& object);
    glm::vec3 ToWorld(glm::vec3 local) const;
    // The world box of a local box, centre and size.
    Footprint BoxToWorld(glm::vec3 centre, glm::vec3 size) const;
};

}  // namespace game::citygen

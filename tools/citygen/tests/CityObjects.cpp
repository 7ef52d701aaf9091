// Frames and boxes of the prefab's objects, through the engine's own yaw convention.
#include "CityObjects.h"

#include <glm/common.hpp>

namespace game::citygen {

// Finds a named group in the parsed city and carries an object's local points and boxes into world
// terms. Of takes origin and yaw from the object's JSON, ToWorld applies them, and BoxToWorld
// builds on ToWorld.
const CityJson* CityGroup(const CityJson& city, const std::string& name) {
    for (const CityJson& child : city["children"]) {
        if (child.value("name", "") == name) return &child;
    }
    return nullptr;
}

glm::vec3 JsonVec(const CityJson& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

GroundFrame GroundFrame::Of(const CityJson& object) {
    GroundFrame frame;
    const CityJson transform = object.value("transform", CityJson::object());
    if (transform.contains("position")) frame.origin = JsonVec(transform["position"]);
    if (transform.contains("euler")) frame.yaw = transform["euler"][1].get<float>();
    return frame;
}

glm::vec3 GroundFrame::ToWorld(glm::vec3 local) const {
    const glm::vec2 right = CityRoads::RightOf(yaw) * local.x;
    const glm::vec2 ahead = CityRoads::Forward(yaw) * local.z;
    return origin + glm::vec3(right.x + ahead.x, local.y, right.y + ahead.y);
}

// Only two opposite corners are turned, which bounds the box just for multiples of a quarter turn.
// A half turn puts a past b on x and z, so min and max sort them again.
Footprint GroundFrame::BoxToWorld(glm::vec3 centre, glm::vec3 size) const {
    const glm::vec3 a = ToWorld(centre - size * 0.5f);
    const glm::vec3 b = ToWorld(centre + size * 0.5f);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace game::citygen

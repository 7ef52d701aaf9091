// Places one zone and one sign per lane; every piece shares its mesh and material with the
// others of its kind, so hundreds of them batch into a few draws.
#include "SpeedZones.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CityMeshes.h"
#include "CityScenery.h"

namespace game::citygen {
namespace {

constexpr float kPostHeight = 3.0f;
constexpr float kDiscHeight = 2.7f;  // its centre, above the ground
constexpr float kDiscDiameter = 1.1f;
// Whole centimetres, as the file keeps them: the face stands 1 cm proud of the back plate,
// its rear cap hidden inside the plate.
constexpr float kBackFromPost = 0.07f;
constexpr float kBackThickness = 0.04f;
constexpr float kFaceFromPost = 0.09f;
constexpr float kFaceThickness = 0.02f;

glm::vec3 Ground(glm::vec2 p, float y) { return {p.x, y, p.y}; }

std::string SignMaterial(int limit) { return "SpeedSign" + std::to_string(limit); }

}  // namespace

SpeedZones::SpeedZones(const StreetPlan& plan, const LaneGraph& lanes)
    : zones_(prefab::PrefabObject::Group("SpeedZones")),
      signs_(prefab::PrefabObject::Group("SpeedSigns")) {
    for (const Lane& lane : lanes.Lanes()) {
        const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
        const int limit = plan.SpeedLimitOf(road);
        const glm::vec3 start = lanes.Waypoints()[static_cast<std::size_t>(lane.first)].position;
        AddZone(lane, road, limit, start);
        // Beyond the ring there is grass, not pavement.
        const glm::vec2 side = LaneGraph::RightOf(lane.direction) * (road.width * 0.5f);
        const glm::vec2 kerb = glm::vec2(start.x, start.z) + side;
        const bool outside = std::max(std::abs(kerb.x), std::abs(kerb.y)) > plan.RingCentre();
        AddSign(lane, road, limit, start, outside ? 0.0f : CityScenery::kPavementTop);
    }
}

void SpeedZones::AddZone(const Lane& lane, const Road& road, int limit, glm::vec3 start) {
    // A little behind the first waypoint too: a truck cutting a turn meets the lane early.
    const glm::vec2 centre =
        glm::vec2(start.x, start.z) + lane.direction * (kZoneLength * 0.5f - 1.0f);
    Json zone = prefab::PrefabObject::Mesh(
        {.name = "Speed" + std::to_string(limit),
         .position = Ground(centre, kZoneHeight * 0.5f),
         .euler = glm::vec3(0.0f, LaneGraph::HeadingOf(lane.direction), 0.0f),
         .scale = {road.width * 0.5f, kZoneHeight, kZoneLength},
         .material = "SpeedZoneVolume",
         .castShadows = false},
        kCityNumbers);
    zone["components"].push_back({{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}});
    zone["components"].push_back({{"type", "TriggerSpeedLimit"}});
    zones_["children"].push_back(std::move(zone));
}

void SpeedZones::AddSign(const Lane& lane, const Road& road, int limit, glm::vec3 start,
                         float ground) {
    const glm::vec2 right = LaneGraph::RightOf(lane.direction);
    const glm::vec2 foot = glm::vec2(start.x, start.z) + lane.direction * kSignAlong +
                           right * (road.width * 0.25f + kSignFromKerb);
    // The disc's round faces turn towards the traffic coming up the lane.
    const glm::vec3 facing{-90.0f, LaneGraph::HeadingOf(lane.direction), 0.0f};
    const glm::vec2 back = foot - lane.direction * kBackFromPost;
    const glm::vec2 face = foot - lane.direction * kFaceFromPost;
    auto& children = signs_["children"];
    children.push_back(PrefabObjects::Make({.name = "Sign Post",
                                            .mesh = CityMeshes::kPole,
                                            .centre = Ground(foot, ground + kPostHeight * 0.5f),
                                            .scale = {0.08f, kPostHeight * 0.5f, 0.08f},
                                            .material = "CitySteelGrey"}));
    children.push_back(
        PrefabObjects::Make({.name = "Sign Back",
                             .mesh = CityMeshes::kPole,
                             .centre = Ground(back, ground + kDiscHeight),
                             .euler = facing,
                             .scale = {kDiscDiameter, kBackThickness * 0.5f, kDiscDiameter},
                             .material = "CitySteelGrey"}));
    const std::string material = SignMaterial(limit);
    children.push_back(PrefabObjects::Make(
        {.name = "Sign Face",
         .mesh = "Cylinder",
         .centre = Ground(face, ground + kDiscHeight),
         .euler = facing,
         .scale = {kDiscDiameter * 0.96f, kFaceThickness * 0.5f, kDiscDiameter * 0.96f},
         .material = material,
         .castShadows = false}));
}

}  // namespace game::citygen

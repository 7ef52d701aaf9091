// The Jobs prefab. Checkpoints start switched off: the job's own steps switch them on.
#include "JobObjects.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "PrefabObject.h"

namespace game::jobgen {
namespace {

using prefab::PrefabObject;

// The jobs sit in the city: the same centimetre grid.
constexpr prefab::PrefabNumbers kNumbers = prefab::PrefabNumbers::Centimetres();

// The trigger reaches over the whole lane and the kerb, a truck's length and more along it.
constexpr glm::vec3 kVolume{12.0f, 4.0f, 24.0f};
// The painted area on the lane: a little shorter than the volume so a truck on it is inside.
constexpr glm::vec3 kPad{3.2f, 0.02f, 20.0f};
constexpr float kPadHeight = 0.05f;  // just above the asphalt and its lines
constexpr float kPostHeight = 2.8f;
constexpr glm::vec3 kBoard{1.2f, 0.8f, 0.06f};

Json Yawed(const JobPlace& place) {
    return {{"position", place.position},
            {"euler", Json::array({0, kNumbers.Of(static_cast<float>(place.heading)), 0})}};
}

}  // namespace

std::string JobObjects::IdPrefix(const std::string& jobId) {
    std::string prefix = jobId;
    for (char& c : prefix) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return prefix;
}

Json JobObjects::Prefab(const std::vector<Job>& jobs) {
    Json root = PrefabObject::Group("Jobs");
    root["children"].push_back(
        {{"prefab", "Hud/StopHere"}, {"id", kStopSignId}, {"name", "StopHere"}});
    for (const Job& job : jobs) {
        const std::string prefix = IdPrefix(job.id);
        Json group = PrefabObject::Group(job.id);
        group["children"].push_back(Json{
            {"id", prefix + "-spawn"}, {"name", "SpawnPoint"}, {"transform", Yawed(job.spawn)}});
        group["children"].push_back(Checkpoint(prefix + "-pickup", "PickUp", job.pickUp, true));
        group["children"].push_back(
            Checkpoint(prefix + "-delivery", "Delivery", job.delivery, false));
        root["children"].push_back(std::move(group));
    }
    return root;
}

Json JobObjects::Checkpoint(const std::string& id, std::string_view name, const JobPlace& stop,
                            bool pickUp) {
    Json volume = {{"size", kNumbers.Of(kVolume)},
                   {"center", kNumbers.Of(glm::vec3{0.0f, kVolume.y * 0.5f, 0.0f})},
                   {"isTrigger", true}};
    Json controller = {{"checkPointType", pickUp ? 0 : 1},
                       {"panelStopHere", {{"ref", kStopSignPanel}}}};
    Json checkpoint = {
        {"id", id},
        {"name", name},
        {"tag", "CheckPoint"},
        {"active", false},
        {"transform", Yawed(stop)},
        {"components", Json::array({
                           {{"type", "BoxCollider"}, {"fields", volume}},
                           {{"type", "CheckPointController"}, {"fields", controller}},
                       })}};
    checkpoint["children"] = Json::array({Markers(stop, pickUp)});
    return checkpoint;
}

Json JobObjects::Markers(const JobPlace& stop, bool pickUp) {
    // The kerb in the checkpoint's own frame: yaw turns local x to (cos, 0, -sin).
    const double yaw = stop.heading * std::numbers::pi / 180.0;
    const double dx = stop.kerb[0].get<double>() - stop.x;
    const double dz = stop.kerb[2].get<double>() - stop.z;
    const auto kerbSide = static_cast<float>(dx * std::cos(yaw) - dz * std::sin(yaw));
    const float kerbHeight = stop.kerb[1].get<float>() - stop.position[1].get<float>();

    const std::string_view pad = pickUp ? "JobPickUpPad" : "JobDeliveryPad";
    const std::string_view board = pickUp ? "JobPickUpSign" : "JobDeliverySign";
    Json markers = PrefabObject::Group("Markers");
    markers["children"].push_back(
        Mesh("StopArea", "Cube", glm::vec3{0.0f, kPadHeight, 0.0f}, kPad, pad, false));
    for (const float along : {-kPad.z * 0.5f, kPad.z * 0.5f}) {
        markers["children"].push_back(Sign(kerbSide, kerbHeight, along, board));
    }
    return markers;
}

Json JobObjects::Sign(float kerbSide, float kerbHeight, float along, std::string_view board) {
    Json sign = PrefabObject::Group("Sign");
    sign["transform"] = PrefabObject::Transform(kNumbers, glm::vec3{kerbSide, kerbHeight, along});
    // The cylinder mesh is two units tall.
    sign["children"].push_back(Mesh("Post", "Cylinder", glm::vec3{0.0f, kPostHeight * 0.5f, 0.0f},
                                    glm::vec3{0.1f, kPostHeight * 0.5f, 0.1f}, "CitySteelGrey",
                                    true));
    sign["children"].push_back(Mesh("Board", "Cube",
                                    glm::vec3{0.0f, kPostHeight + kBoard.y * 0.5f - 0.1f, 0.0f},
                                    kBoard, board, true));
    return sign;
}

Json JobObjects::Mesh(std::string_view name, std::string_view mesh, glm::vec3 position,
                      glm::vec3 scale, std::string_view material, bool castShadows) {
    // Not static: the batch of the city's static meshes would be rebuilt at every switch.
    return PrefabObject::Mesh({.name = name,
                               .mesh = mesh,
                               .position = position,
                               .scale = scale,
                               .material = material,
                               .castShadows = castShadows},
                              kNumbers);
}

}  // namespace game::jobgen

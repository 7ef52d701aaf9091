// Camera mounts per view, in the order of the rig's views: cab, chase, left, right, roof,
// top, chopper, orbit.
#include "CameraMounts.h"

namespace game {

CameraMounts::CameraMounts(const TruckModel& model, const TruckLayout& t, Vec driverEye) {
    const float roof = t.cabRoof + model.roofRise;
    const float side = model.width * 0.5f + 0.6f;
    const float length = t.Z(0) - t.rear;
    chaseDistance_ = length + 4;
    chaseHeight_ = roof * 0.4f + 1.5f;  // above the aim point, which sits at 0.6 of the roof
    views_ = {
        {"camera-cab", driverEye, {5, 0, 0}, 62},
        {"camera-chase", {0, roof * 0.6f, 0}, {}, 50},
        {"camera-left", {-side, t.beltLine + 0.3f, t.cabBack - 0.6f}, {8, 8, 0}, 55},
        {"camera-right", {side, t.beltLine + 0.3f, t.cabBack - 0.6f}, {8, -8, 0}, 55},
        {"camera-roof", {0, roof + 1.0f, t.cabBack - 0.5f}, {10, 0, 0}, 60},
        {"camera-top", {0, length + 10, 0}, {90, 0, 0}, 55},
        {"camera-chopper", {-9, roof + 10, t.rear - 12}, {}, 45},
        {"camera-orbit", {0, roof * 0.5f, 0}, {}, 50},
    };
}

Json CameraMounts::Points() const {
    Json group = PrefabParts::Group("CameraMounts", "Truck");
    for (const View& v : views_) {
        Json mount = PrefabParts::Group(v.id, "Truck", v.position, v.euler);
        mount = PrefabParts::WithId(v.id, mount);
        PrefabParts::AddChild(group, std::move(mount));
    }
    return group;
}

Json CameraMounts::Specs() const {
    Json list = Json::array();
    for (size_t i = 0; i < views_.size(); ++i) {
        Json info;
        info["fieldOfView"] = PrefabParts::Round(views_[i].fieldOfView);
        if (i == 1) {  // the chase view backs off by the truck's length
            info["distance"] = PrefabParts::Round(chaseDistance_);
            info["height"] = PrefabParts::Round(chaseHeight_);
        }
        if (i == 7) info["orbitMinDistance"] = PrefabParts::Round(chaseDistance_ * 0.5f);
        info["target"] = {{"ref", views_[i].id}};
        list.push_back(info);
    }
    return {{"type", "CameraSpecs"},
            {"fields",
             {{"cabinExternal", {{"ref", "cabin-external"}}},
              {"cabinInternal", {{"ref", "cabin-internal"}}},
              {"listOfCamerasInfo", list}}}};
}

}  // namespace game

// The two prefabs of a car model: the road-graph car (a rigid body on four wheel colliders with
// TrafficSystemVehicle) and the path vehicle template (a capsule mover with NPCPathFollow), both
// wearing the model's body and wheel meshes and CarColor's paint list.
#pragma once

#include <string>

#include "CarModel.h"
#include "PrefabNumbers.h"

namespace cars {

using Json = game::prefab::Json;

// Physics layers by the numbers content/layers.json gives their names.
struct CarLayers {
    static constexpr int kTruck = 10;
    static constexpr int kNpc = 11;
    static constexpr int kTrafficBarrier = 20;
    // What a path vehicle's probe stops for.
    static constexpr int kProbeMask = (1 << kNpc) | (1 << kTruck) | (1 << kTrafficBarrier);
};

// The tuning of a road-graph car: springs hold its weight at 40 % of the travel, and the
// motor's push meets the body's drag at the cruising speed, so the car settles there between
// its decisions whatever the cap does.
struct CarTuning {
    static constexpr float kCruise = 11.5f;  // m/s, about 41 km/h
    static constexpr float kDrag = 0.8f;
    float travel, spring, damper, mountHeight, motorTorque;
    explicit CarTuning(const CarModel& model);
};

class CarPrefab {
public:
    explicit CarPrefab(const CarModel& model) : model_(model) {}
    Json RoadCar() const;
    Json PathVehicle() const;

    static std::string BodyMeshName(const CarModel& model) { return "Car" + model.name; }
    static std::string PaintMaterialName(int colour);
    static constexpr const char* kTrimMaterial = "CarTrim";
    static constexpr const char* kWheelMesh = "CarWheel";
    static constexpr const char* kTwinWheelMesh = "CarWheelTwin";

private:
    Json Body() const;   // the root's mesh and renderer components
    Json Paint() const;  // CarColor
    Json Wheels(Json& ids, bool spinning) const;

    const CarModel& model_;
};

}  // namespace cars

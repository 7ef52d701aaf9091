// The physics of one truck model: body mass, springs matched to the load per wheel, a gearing
// that puts the engine limiter at the model's top speed, and drag from its frontal area.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class VehicleTuning {
public:
    VehicleTuning(const TruckModel& model, const TruckLayout& layout);

    Json RigidBody() const;
    // The VehicleController fields; `wheelIds` name the wheel objects, front axle first.
    Json Vehicle(const Json& wheelIds) const;
    Json WheelCollider() const;

    float finalDrive = 0;
    float drag = 0;
    float spring = 0;
    float damper = 0;

private:
    const TruckModel& model_;
    const TruckLayout& layout_;
};

}  // namespace game

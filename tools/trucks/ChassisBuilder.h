// Everything of a truck outside its cab: frame, bonnet, bumpers, fenders, tanks, exhausts,
// the cargo body with its load, the lamps and the wheels with their colliders.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"
#include "VehicleTuning.h"

namespace game {

class ChassisBuilder {
public:
    ChassisBuilder(const TruckModel& model, const TruckLayout& layout);

    Json Frame() const;
    Json CargoBody() const;
    Json Lamps() const;
    // One object per wheel, front axle first, left before right; each carries its collider
    // and its tyre. `ids` receives the object ids in the same order.
    Json Wheels(const VehicleTuning& tuning, Json& ids) const;
    Json Colliders() const;
    // The truck's NightLightsController: it shows the head lamps' lights after dark.
    static Json NightLights();

private:
    Json Bonnet() const;
    Json Cargo() const;
    Json HeadLamps(float frontY) const;
    Json ReverseLights(float rearY) const;
    Json Indicator(float side, float frontY, float rearY) const;
    static Json PointLight(const std::string& name, Vec at, Colour c, float intensity, float range,
                           bool enabled);

    const TruckModel& model_;
    const TruckLayout& layout_;
};

}  // namespace game

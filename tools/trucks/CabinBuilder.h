// The cab of a truck: the outside shell with see-through windows (drawn on the CabinExternal
// layer, hidden from the cab view) and the inside cabin the driver sees: seats, dashboard,
// steering wheel, inner panels and glass.
#pragma once

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class CabinBuilder {
public:
    CabinBuilder(const TruckModel& model, const TruckLayout& layout);

    Json External() const;
    Json Internal() const;
    // The driver's eye, relative to the truck root.
    Vec DriverEye() const;

private:
    Json SteeringWheel() const;
    Json Seat(const std::string& name, float x) const;
    Json Dashboard(Json& cab) const;

    const TruckModel& model_;
    const TruckLayout& layout_;
};

}  // namespace game

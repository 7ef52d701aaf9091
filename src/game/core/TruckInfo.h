// One entry of the truck catalogue: display name, truck type and price.
#pragma once

#include <string>

#include "VehicleType.h"

namespace game {

struct TruckInfo {
    std::string name;
    VehicleType vehicleType = VehicleType::none;
    int price = 0;
};

}  // namespace game

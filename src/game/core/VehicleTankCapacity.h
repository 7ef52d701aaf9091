// Tank capacity in litres per truck model, read from the truck model table.
#pragma once

#include <optional>

#include "TruckModelTable.h"

namespace game {

// None for the VehicleType values that are no truck model.
constexpr std::optional<int> VehicleTankCapacity(VehicleType type) {
    const TruckModelRow* row = TruckModelTable::Find(type);
    if (!row) return std::nullopt;
    return row->tankLitres;
}

}  // namespace game

// The seven truck models' names, bodies and tanks: the one table the game and the content
// generators read, so a model is named and sized in one place.
#pragma once

#include <array>
#include <string_view>

#include "VehicleType.h"

namespace game {

// What sits behind the cab: it shapes the body the truck generator builds and the cargo the
// truck's jobs carry.
enum class TruckBody { Box, Tanker, Flatbed };

struct TruckModelRow {
    VehicleType type;
    std::string_view name;  // the prefab, object and store name: "Pelkan"
    TruckBody body;
    int tankLitres;
    // The prefab has the "Cargo" object the jobs switch on; a tanker shows no load.
    constexpr bool ShowsLoad() const { return body != TruckBody::Tanker; }
};

class TruckModelTable {
public:
    // In VehicleType order, light and fast to heavy and slow.
    static constexpr std::array<TruckModelRow, 7> kRows{{
        {VehicleType::pelkan, "Pelkan", TruckBody::Box, 150},
        {VehicleType::brunex, "Brunex", TruckBody::Tanker, 450},
        {VehicleType::quillan, "Quillan", TruckBody::Flatbed, 210},
        {VehicleType::marvik, "Marvik", TruckBody::Box, 300},
        {VehicleType::senlow, "Senlow", TruckBody::Box, 390},
        {VehicleType::helgar, "Helgar", TruckBody::Flatbed, 250},
        {VehicleType::orvito, "Orvito", TruckBody::Box, 450},
    }};

    // Null for the VehicleType values that are no model (dornick, none) and for stray numbers.
    static constexpr const TruckModelRow* Find(VehicleType type) {
        for (const TruckModelRow& row : kRows) {
            if (row.type == type) return &row;
        }
        return nullptr;
    }
};

// Stored profiles and the job files use the VehicleType number as the index into this table.
static_assert([] {
    for (std::size_t i = 0; i < TruckModelTable::kRows.size(); ++i) {
        if (static_cast<std::size_t>(TruckModelTable::kRows[i].type) != i) return false;
    }
    return true;
}());

}  // namespace game

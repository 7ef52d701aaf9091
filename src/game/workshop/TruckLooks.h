// The look each truck type wears on the road in this run: a copy of the slot saved or loaded
// last for that type, so it outlives the workshop scene whose slots it came from.
#pragma once

#include <array>
#include <optional>

#include "TruckCustomization.h"

namespace game {

class TruckLooks {
public:
    static constexpr int kTruckCount = 7;

    // Keeps a copy of a look with data for a type 0..6; anything else is ignored.
    static void Set(int truckType, const TruckCustomization& look);
    // The type's look; null when none was saved or loaded for it in this run.
    static const TruckCustomization* Get(int truckType);
    static void Clear();

private:
    static std::array<std::optional<TruckCustomization>, kTruckCount> looks_;
};

}  // namespace game

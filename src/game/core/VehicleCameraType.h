// Camera modes of the driving scene.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

// Ties each camera mode to a fixed number and, through EnumTraits, to its name as text.
enum class VehicleCameraType : std::int32_t {
    first_person = 0,
    third_person = 1,
    left_side = 2,
    right_side = 3,
    roof = 4,
    top = 5,
    chopper = 6,
    orbit = 7,
};

template <>
struct EnumTraits<VehicleCameraType> {
    using E = VehicleCameraType;
    // A new mode needs an entry here and a larger size; a size beyond the entries would leave
    // blank ones at the end.
    static constexpr std::array<EnumEntry<E>, 8> entries{{
        {"first_person", E::first_person},
        {"third_person", E::third_person},
        {"left_side", E::left_side},
        {"right_side", E::right_side},
        {"roof", E::roof},
        {"top", E::top},
        {"chopper", E::chopper},
        {"orbit", E::orbit},
    }};
};

}  // namespace game

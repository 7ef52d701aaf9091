// Tank capacity in litres per truck model, looked up by the model's VehicleType name.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

// Two models share 450 l, so only the name lookup is meaningful, not EnumName.
enum class VehicleTankCapacity : std::int32_t {
    pelkan = 150,
    brunex = 450,
    quillan = 210,
    marvik = 300,
    senlow = 390,
    helgar = 250,
    orvito = 450,
};

template <>
struct EnumTraits<VehicleTankCapacity> {
    using E = VehicleTankCapacity;
    static constexpr std::array<EnumEntry<E>, 7> entries{{
        {"pelkan", E::pelkan},
        {"brunex", E::brunex},
        {"quillan", E::quillan},
        {"marvik", E::marvik},
        {"senlow", E::senlow},
        {"helgar", E::helgar},
        {"orvito", E::orvito},
    }};
};

}  // namespace game

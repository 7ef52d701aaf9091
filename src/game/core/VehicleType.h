// The drivable vehicles; values are stored as these numbers and names used as text.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

enum class VehicleType : std::int32_t {
    pelkan = 0,
    brunex = 1,
    quillan = 2,
    marvik = 3,
    senlow = 4,
    helgar = 5,
    orvito = 6,
    dornick = 7,  // no truck model: a profile in which no truck has been selected yet
    none = 8,     // the unset value of a VehicleType field
};

template <>
struct EnumTraits<VehicleType> {
    using E = VehicleType;
    static constexpr std::array<EnumEntry<E>, 9> entries{{
        {"pelkan", E::pelkan},
        {"brunex", E::brunex},
        {"quillan", E::quillan},
        {"marvik", E::marvik},
        {"senlow", E::senlow},
        {"helgar", E::helgar},
        {"orvito", E::orvito},
        {"dornick", E::dornick},
        {"none", E::none},
    }};
};

}  // namespace game

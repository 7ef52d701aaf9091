// Places on a truck that take a decal.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

enum class DecalPosition : std::int32_t {
    left = 0,
    right = 1,
    hood = 2,
    bumper = 3,
};

template <>
struct EnumTraits<DecalPosition> {
    using E = DecalPosition;
    static constexpr std::array<EnumEntry<E>, 4> entries{{
        {"left", E::left},
        {"right", E::right},
        {"hood", E::hood},
        {"bumper", E::bumper},
    }};
};

}  // namespace game

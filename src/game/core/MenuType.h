// Menus of the workshop.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

// Numbers the workshop's menus and pairs each with its exact spelling, so EnumName and
// EnumFromName can convert between value and text.
enum class MenuType : std::int32_t {
    workshop = 0,
    customPaint = 1,
    decal = 2,
};

template <>
struct EnumTraits<MenuType> {
    using E = MenuType;
    static constexpr std::array<EnumEntry<E>, 3> entries{{
        {"workshop", E::workshop},
        {"customPaint", E::customPaint},
        {"decal", E::decal},
    }};
};

}  // namespace game

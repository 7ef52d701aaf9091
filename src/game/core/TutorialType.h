// The three tutorials; an enumerator's name is the stored key of its completion mark.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

enum class TutorialType : std::int32_t {
    truck_store = 0,
    garage = 1,
    game_scene = 2,
};

template <>
struct EnumTraits<TutorialType> {
    using E = TutorialType;
    static constexpr std::array<EnumEntry<E>, 3> entries{{
        {"truck_store", E::truck_store},
        {"garage", E::garage},
        {"game_scene", E::game_scene},
    }};
};

}  // namespace game

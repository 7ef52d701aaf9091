// The two kinds of job checkpoint: pick-up and delivery.
#pragma once

#include <cstdint>

#include "EnumNames.h"

namespace game {

enum class CheckPointType : std::int32_t {
    start = 0,  // pick-up
    end = 1,    // delivery
};

template <>
struct EnumTraits<CheckPointType> {
    using E = CheckPointType;
    static constexpr std::array<EnumEntry<E>, 2> entries{{
        {"start", E::start},
        {"end", E::end},
    }};
};

}  // namespace game

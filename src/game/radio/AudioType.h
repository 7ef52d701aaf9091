// The kinds of clip the radio plays; a finished advertisement is followed by nothing.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace game {

enum class AudioType : std::int32_t {
    locution = 0,
    advertisement = 1,
    song = 2,
};

template <>
struct EnumTraits<AudioType> {
    using E = AudioType;
    static constexpr std::array<EnumEntry<E>, 3> entries{{
        {"locution", E::locution},
        {"advertisement", E::advertisement},
        {"song", E::song},
    }};
};

}  // namespace game

// Which jobs haul a trailer, which trailer suits the truck's body, and how it is worded.
#pragma once

#include <string>
#include <string_view>

#include "game/core/TruckModelTable.h"

namespace game::jobgen {

struct TrailerWords {
    std::string_view english;     // "a tank trailer"
    std::string_view portuguese;  // "um reboque-tanque"
};

class JobTrailers {
public:
    // The prefab under Trailers/ for a model's nth job (0 = its first): every model's second job
    // hauls the trailer of its own body, so a player first learns the truck alone; empty = none.
    static std::string_view For(TruckBody body, int nthOfModel);
    // The words for a trailer prefab; empty for none or an unknown one.
    static TrailerWords Words(std::string_view trailer);
};

}  // namespace game::jobgen

// What the jobs carry: for each truck body a list of loads, each with the kind of place it
// leaves and the kind it goes to, worded in every language the game speaks.
#pragma once

#include <string>

#include "game/core/TruckModelTable.h"

namespace game::jobgen {

// A Portuguese noun and its gender, which picks the article and the pronoun for it.
struct PortugueseNoun {
    std::string text;
    bool feminine = false;
};

struct Cargo {
    // "a load of timber", "the sawmill", "the building site"
    std::string englishLoad;
    std::string englishFrom;
    std::string englishTo;
    // Without articles: "carga de madeira", "serraria", "obra"
    PortugueseNoun portugueseLoad;
    PortugueseNoun portugueseFrom;
    PortugueseNoun portugueseTo;
};

class CargoCatalogue {
public:
    // The nth load of the body's list, starting again after the last.
    static const Cargo& For(TruckBody body, int nth);
};

}  // namespace game::jobgen

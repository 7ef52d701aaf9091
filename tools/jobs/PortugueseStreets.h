// The Portuguese form of the city's street names: the same proper name, the kind of road
// in front ("Alder Street" is "Rua Alder", "4th Avenue" is "Avenida 4").
#pragma once

#include <string>

namespace game::jobgen {

class PortugueseStreets {
public:
    // Every kind it knows is a feminine word (rua, avenida, estrada), so the text around a
    // name can always say "na", "da" and "a". A name of an unknown kind comes back as it is.
    static std::string Name(const std::string& english);
};

}  // namespace game::jobgen

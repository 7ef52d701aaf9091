// The whole generated city from one seed: the prefab text and the job places text.
#pragma once

#include <cstdint>
#include <string>

namespace game::citygen {

struct CityFiles {
    std::string city;    // World/City.json
    std::string places;  // World/CityPlaces.json
};

class CityGenerator {
public:
    // The seed of the committed city.
    static constexpr std::uint64_t kDefaultSeed = 7;

    static CityFiles Generate(std::uint64_t seed);
};

}  // namespace game::citygen

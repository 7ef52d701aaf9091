// The names on the city's street signs: numbered avenues one way, named streets the other,
// and the ring road round them all.
#pragma once

#include <string>

namespace game::citygen {

class StreetNames {
public:
    // Street lines per axis the names cover.
    static constexpr int kLines = 11;

    // The street lines of the grid, counted from the low end of the axis they cross: the
    // lines of constant x are the avenues, those of constant z the named streets.
    static std::string Avenue(int line);
    static std::string CrossStreet(int line);
    static std::string Ring();
    // The texture of a street-name sign: "Textures/Signs/Street" and the name without spaces.
    static std::string SignTexture(const std::string& name);
    static std::string SignImage(const std::string& name);  // its file name, without ".png"
};

}  // namespace game::citygen

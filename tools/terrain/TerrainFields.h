// The farmland between the city and the hills: a patchwork of parcels on the height grid, each
// with one crop, and the hedges along some of their edges.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "TerrainShape.h"

namespace game::terrain {

// A straight run of hedge along x or z, its foot following the ground.
struct Hedge {
    glm::vec3 start;  // on the ground
    glm::vec3 end;
};

class TerrainFields {
public:
    // The crop of the parcel at this point, or none off the farmland (rough grass, hills, the
    // beach, steep ground).
    static std::optional<Ground> CropAt(float x, float z, float normalY);
    static std::vector<Hedge> Hedges();
};

}  // namespace game::terrain

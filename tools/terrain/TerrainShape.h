// The countryside's height and ground cover as functions of x, z: the flat city square, a
// gentle rise, hills, the lake east of the ring and the steep rim at the border.
#pragma once

#include <glm/vec2.hpp>

namespace game::terrain {

enum class Ground { Grass, Dirt, Rock, Sand };

class TerrainShape {
public:
    static constexpr float kHalfSize = 3200;  // the terrain spans -3200..3200 in x and z
    static constexpr float kCityHalf = 960;   // the city's own ground slab covers this square
    static constexpr float kCityGround = -0.05f;
    static constexpr float kWaterLevel = 0.5f;
    static constexpr float kLakeBottom = -12;
    static constexpr glm::vec2 kLakeCentre{1850, 250};
    static constexpr float kLakeRadius = 380;

    static float Height(float x, float z);
    // Below the water's surface inside the lake's bowl.
    static bool UnderWater(float x, float z);
    // What covers the ground at a point whose surface normal has this upward part.
    static Ground CoverAt(float x, float z, float normalY);
};

}  // namespace game::terrain

// The countryside's height and ground cover as functions of x, z: the flat city square, a
// belt of fields, hills from about 1.1 km, the lake east of the ring and the steep rim.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game::terrain {

// Meadow, Wheat and Ploughed are the fields' crops (TerrainFields).
enum class Ground { Grass, Meadow, Wheat, Ploughed, Dirt, Rock, Sand };
inline constexpr int kGroundKinds = 7;

class TerrainShape {
public:
    static constexpr float kHalfSize = 3200;  // the terrain spans -3200..3200 in x and z
    static constexpr float kCityHalf = 960;   // the city's own ground slab covers this square
    static constexpr float kCityGround = -0.05f;
    // The outer edge of the city's ring road (World/City.json: its centre line at 860, 16 m wide).
    static constexpr float kRingRoadEdge = 868;
    static constexpr float kWaterLevel = 0.5f;
    static constexpr float kLakeBottom = -12;
    static constexpr glm::vec2 kLakeCentre{1430, 180};
    static constexpr float kLakeRadius = 290;

    static float Height(float x, float z);
    // Below the water's surface inside the lake's bowl.
    static bool UnderWater(float x, float z);
    // Distance from the lake's middle, scaled by the shore's wobble: kLakeRadius on the shore.
    static float LakeDistance(float x, float z);
    // How far a point lies outside the city square (0 inside it).
    static float OutsideCity(float x, float z);
    // The surface normal from heights `step` metres either side.
    static glm::vec3 Normal(float x, float z, float step);
    // What covers the ground at a point whose surface normal has this upward part.
    static Ground CoverAt(float x, float z, float normalY);
};

}  // namespace game::terrain

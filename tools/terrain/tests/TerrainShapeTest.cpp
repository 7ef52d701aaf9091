// Heights and planting rules at the places the driving scene depends on.
#include <gtest/gtest.h>

#include <algorithm>

#include "TerrainShape.h"
#include "TerrainVegetation.h"

namespace game::terrain {
namespace {

// Holds the height function to a range at chosen spots, then tries the planting rule at fixed
// points and on every tree of a full scatter. The city cases have equal bounds because the ground
// there is one constant, and 959 lies just inside the square's half width of 960.
TEST(TerrainShape, HeightsAtThePlacesTheSceneDependsOn) {
    struct Case {
        const char* place;
        float x, z;
        float low, high;
    };
    const float lakeX = TerrainShape::kLakeCentre.x, lakeZ = TerrainShape::kLakeCentre.y;
    for (Case c :
         {Case{"city centre", 0, 0, -0.05f, -0.05f}, Case{"city corner", 959, -959, -0.05f, -0.05f},
          Case{"just past the city", 1000, 0, -0.05f, 3},
          Case{"lake middle", lakeX, lakeZ, -12.01f, -8}, Case{"hills west", -1900, 400, 30, 160},
          Case{"hills north", 300, 2000, 30, 160}, Case{"rim", -3150, 0, 170, 400}}) {
        const float h = TerrainShape::Height(c.x, c.z);
        EXPECT_GE(h, c.low) << c.place;
        EXPECT_LE(h, c.high) << c.place;
    }
    EXPECT_TRUE(TerrainShape::UnderWater(lakeX, lakeZ));
}

TEST(TerrainShape, NothingIsPlantedInTheCityOrTheLake) {
    const float lakeX = TerrainShape::kLakeCentre.x, lakeZ = TerrainShape::kLakeCentre.y;
    // The last point is 290 west of the lake's middle; the wobble makes that a lake distance of
    // about 314, still within the 390 kept clear.
    for (auto [x, z] : {std::pair{0.f, 0.f}, std::pair{900.f, 900.f}, std::pair{lakeX, lakeZ},
                        std::pair{lakeX - TerrainShape::kLakeRadius, lakeZ}}) {
        EXPECT_FALSE(TerrainVegetation::Plantable(x, z)) << x << ", " << z;
    }
    const Vegetation v = TerrainVegetation::Scatter();
    // With no trees the loop below would pass without checking anything.
    EXPECT_FALSE(v.trees.empty());
    for (const Tree& t : v.trees) {
        ASSERT_TRUE(TerrainVegetation::Plantable(t.foot.x, t.foot.z))
            << t.foot.x << ", " << t.foot.z;
        // The ring road's verge stays open.
        ASSERT_GT(std::max(std::abs(t.foot.x), std::abs(t.foot.z)),
                  TerrainShape::kRingRoadEdge + 60);
    }
}

}  // namespace
}  // namespace game::terrain

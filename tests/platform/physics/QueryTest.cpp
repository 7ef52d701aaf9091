// Ray and sphere casts: reach, layer masks and the shared trigger setting.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::test {
namespace {

class Queries : public PhysicsScene {
protected:
    void TearDown() override { PhysicsWorld::queriesHitTriggers = true; }
    PhysicsWorld& World() { return PhysicsWorld::Ensure(runtime_); }
};

TEST_F(Queries, SphereCastOfRadiusTwoReachesTenAheadButNotThirty) {
    struct Case {
        float obstacleZ;
        bool found;
    };
    for (Case c : {Case{10, true}, Case{30, false}}) {
        SetUp();
        // Off the cast line by 1.5: only a fat cast touches it.
        Box("Obstacle", {1.5f, 0, c.obstacleZ}, {1, 1, 1});
        RaycastHit hit;
        bool found = World().SphereCast({0, 0, 0}, 2, {0, 0, 1}, 20, Layers::kEverything, hit);
        EXPECT_EQ(found, c.found) << "obstacle at " << c.obstacleZ;
        if (found) {
            EXPECT_EQ(hit.collider->Owner().name, "Obstacle");
            EXPECT_GT(hit.distance, 6.0f);
            EXPECT_LT(hit.distance, 10.0f);
        }
        RaycastHit thin;
        EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, Layers::kEverything, thin));
    }
}

TEST_F(Queries, RayReportsTheClosestColliderOnTheMaskedLayers) {
    const int building = 14;  // any layer but the default one
    Box("Near", {0, 0, 5}, {2, 2, 1}, false, 0);
    Box("Far", {0, 0, 12}, {2, 2, 1}, false, building);
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 2}, 50, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 50, Layers::Mask(building), hit));
    EXPECT_EQ(hit.collider->Owner().name, "Far");
    EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 50, Layers::Mask(building) << 1, hit));
}

TEST_F(Queries, TriggerVolumesCountOnlyWhileTheSharedSettingSaysSo) {
    Box("Zone", {0, 0, 5}, {2, 2, 2}, true);
    Box("Wall", {0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Zone");
    PhysicsWorld::queriesHitTriggers = false;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Wall");
}

}  // namespace
}  // namespace platform::test

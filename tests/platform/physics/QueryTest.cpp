// Ray and sphere casts: reach, layer masks and the shared trigger setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform::test {
namespace {

// Places colliders at known distances along +z and checks what rays and sphere casts from the
// origin report: the collider, distance, normal and order. Layer masks and the static trigger
// setting decide which colliders count, and TearDown turns that setting back on for later tests.
// World() fetches the physics world from the fixture's runtime at each call, so it follows the
// scene a test has just built.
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
    // The box spans x 1 to 2 and its near face is at z 9.5. A sphere of radius 2 touches the edge
    // at x 1 when its centre is at 9.5 - sqrt(4 - 1), about 7.77, inside the bounds checked below.
    // For the box at 30 the face is at 29.5, while the sphere reaches 22 at most.
    for (Case c : {Case{10, true}, Case{30, false}}) {
        // Starts a new scene; the obstacle of the first pass would otherwise still be found at z
        // 10 in the second.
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
        // The ray runs along x 0 and the box begins at x 1, so the hit above is due to the radius
        // alone.
        EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, Layers::kEverything, thin));
    }
}

TEST_F(Queries, RayReportsTheClosestColliderOnTheMaskedLayers) {
    const int building = 14;  // any layer but the default one
    Box("Near", {0, 0, 5}, {2, 2, 1}, false, 0);
    Box("Far", {0, 0, 12}, {2, 2, 1}, false, building);
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still be 4.5, the near face at 5 -
    // 0.5, and not 2.25 in multiples of the direction.
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 2}, 50, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 50, Layers::Mask(building), hit));
    EXPECT_EQ(hit.collider->Owner().name, "Far");
    // Shifts the mask to the layer above, where nothing stands.
    EXPECT_FALSE(World().Raycast({0, 0, 0}, {0, 0, 1}, 50, Layers::Mask(building) << 1, hit));
}

// A body whose parts stand on two layers, one behind the other: each mask finds its own part,
// a layer a part moves to counts at once, and a layer of neither misses the body.
TEST_F(Queries, ARayFindsTheBodysPartOnItsMaskedLayers) {
    constexpr int kCab = 10, kLoad = 16, kOther = 14;
    SceneObject& truck = runtime_.CreateObject("Truck");
    // Kinematic, so gravity does not pull the truck off the ray's line during the frame.
    truck.AddComponent<RigidBody>().isKinematic = true;
    auto part = [&](const char* name, float z, int layer) -> SceneObject& {
        // The parts are children with colliders but no body of their own, so they belong to the
        // truck's body, yet a hit must name the part.
        SceneObject& o = runtime_.CreateObject(name, &truck);
        o.transform.localPosition = {0, 0, z};
        o.layer = layer;
        o.AddComponent<BoxCollider>().size = {2, 2, 2};
        return o;
    };
    part("Cab", 5, kCab);
    SceneObject& load = part("Load", 10, kLoad);
    Frames(1);
    struct Case {
        uint32_t mask;
        const char* hit;
    };
    auto check = [&](std::initializer_list<Case> cases, const char* when) {
        for (Case c : cases) {
            RaycastHit hit;
            const bool found = World().Raycast({0, 0, 0}, {0, 0, 1}, 50, c.mask, hit);
            // A miss becomes an empty name, so one comparison covers both whether something was
            // hit and what.
            EXPECT_EQ(found ? hit.collider->Owner().name : "", c.hit)
                << when << ", mask " << c.mask;
        }
    };
    check({{Layers::kEverything, "Cab"},
           {Layers::Mask(kCab), "Cab"},
           {Layers::Mask(kLoad), "Load"},
           {Layers::Mask(kOther), ""}},
          "as built");
    // No frame runs between this change and the check, so the query itself has to see the new
    // layer.
    load.layer = kOther;
    check({{Layers::Mask(kOther), "Load"}, {Layers::Mask(kLoad), ""}}, "load moved to a layer");
}

// A closed unit-size cube of triangles, so a ray crosses its surface twice.
SceneObject& MeshCube(Runtime& runtime, const std::string& name, Vec3 position) {
    SceneObject& o = runtime.CreateObject(name);
    o.transform.localPosition = position;
    auto& mesh = o.AddComponent<MeshCollider>();
    // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (1, -1,
    // 1). The triangle indices below rely on this numbering.
    for (int i = 0; i < 8; ++i) {
        mesh.vertices.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    }
    // Two triangles per face, in the order z, y, x with the minus side first.
    mesh.triangles = {0, 1, 3, 0, 3, 2, 4, 7, 5, 4, 6, 7, 0, 4, 5, 0, 5, 1,
                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return o;
}

TEST_F(Queries, RaycastAllReportsEveryColliderOnTheMaskWithinReachNearestFirst) {
    const int building = 14;
    // Placed out of order so that the result's order comes from the distances.
    Box("Middle", {0, 0, 10}, {2, 2, 1});
    Box("Near", {0, 0, 5}, {2, 2, 1});
    Box("OtherLayer", {0, 0, 7}, {2, 2, 1}, false, building);
    Box("Zone", {0, 0, 12}, {2, 2, 1}, true);
    Box("Aside", {5, 0, 8}, {2, 2, 1});
    MeshCube(runtime_, "Hollow", {0, 0, 20});
    Box("Beyond", {0, 0, 40}, {2, 2, 1});
    const uint32_t notBuilding = Layers::kEverything & ~Layers::Mask(building);
    struct Case {
        uint32_t mask;
        float maxDistance;
        bool hitTriggers;
        std::vector<std::string> expected;
    };
    // Near faces lie at 4.5, 6.5 (OtherLayer), 9.5, 11.5, 19 and 39.5. A reach of 8 thus leaves
    // only Near once OtherLayer is masked out, and Beyond needs the reach of 50. Aside spans x 4
    // to 6 and is off the ray in every row.
    const Case cases[] = {
        {notBuilding, 30, true, {"Near", "Middle", "Zone", "Hollow"}},
        {Layers::kEverything, 30, true, {"Near", "OtherLayer", "Middle", "Zone", "Hollow"}},
        {notBuilding, 30, false, {"Near", "Middle", "Hollow"}},
        {notBuilding, 8, true, {"Near"}},
        {Layers::Mask(building), 30, true, {"OtherLayer"}},
        {notBuilding, 50, false, {"Near", "Middle", "Hollow", "Beyond"}},
        {0, 50, true, {}},
    };
    std::vector<RaycastHit> hits{RaycastHit{}};  // left over from an earlier query
    for (const Case& c : cases) {
        PhysicsWorld::queriesHitTriggers = c.hitTriggers;
        // With a direction of length 3 the reach must still count in world units; multiplied by
        // it, 30 would become 90 and take in Beyond. The list must also come back without its old
        // entries, even for the empty mask.
        std::size_t count = World().RaycastAll({0, 0, 0}, {0, 0, 3}, c.maxDistance, c.mask, hits);
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Owner().name);
        EXPECT_EQ(names, c.expected) << "mask " << c.mask << ", reach " << c.maxDistance;
        EXPECT_EQ(count, hits.size());
        // Strictly rising distances; starting at 1 lets an empty or single result pass.
        for (std::size_t i = 1; i < hits.size(); ++i) {
            EXPECT_LT(hits[i - 1].distance, hits[i].distance);
        }
    }
    PhysicsWorld::queriesHitTriggers = true;
    World().RaycastAll({0, 0, 0}, {0, 0, 1}, 30, notBuilding, hits);
    // Stops here on a wrong count, since the checks below index up to hits[3].
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
    // The mesh's front face, not its back face.
    EXPECT_NEAR(hits[3].distance, 19.0f, 1e-3f);
    EXPECT_NEAR(hits[3].normal.z, -1.0f, 1e-3f);
}

TEST_F(Queries, TriggerVolumesCountOnlyWhileTheSharedSettingSaysSo) {
    Box("Zone", {0, 0, 5}, {2, 2, 2}, true);
    Box("Wall", {0, 0, 10}, {2, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Zone");
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Zone");
    // Takes effect on the next query with the scene untouched: the same ray now passes through
    // Zone and reaches Wall.
    PhysicsWorld::queriesHitTriggers = false;
    ASSERT_TRUE(World().Raycast({0, 0, 0}, {0, 0, 1}, 20, Layers::kEverything, hit));
    EXPECT_EQ(hit.collider->Owner().name, "Wall");
}

}  // namespace
}  // namespace platform::test

// Fixed scenery merged per cell: queries still name the collider they hit, scenery that comes,
// goes or is switched off shows at once, and a change rebuilds only its own cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/StaticScenery.h"

namespace platform::test {
namespace {

constexpr float kCell = StaticScenery::kCellSize;

class MergedScenery : public PhysicsScene {
protected:
    void TearDown() override { PhysicsWorld::mergeStaticScenery = true; }
    PhysicsWorld& World() { return PhysicsWorld::Ensure(runtime_); }

    // A flat square of two triangles, `half` from its middle, facing up.
    SceneObject& Floor(const std::string& name, Vec3 position, float half) {
        SceneObject& o = runtime_.CreateObject(name);
        o.transform.localPosition = position;
        auto& mesh = o.AddComponent<MeshCollider>();
        mesh.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
        mesh.triangles = {0, 2, 1, 0, 3, 2};
        return o;
    }

    std::string RayDown(Vec3 above) {
        RaycastHit hit;
        if (!World().Raycast(above, {0, -1, 0}, 50, Layers::kEverything, hit)) return "";
        return hit.collider ? hit.collider->Owner().name : "?";
    }
};

// Boxes and meshes side by side in one cell, across a cell border, and a box wide enough to
// be built from triangles: each ray and sweep names its own collider, merged or not.
TEST_F(MergedScenery, QueriesNameTheColliderTheyHitInEveryCell) {
    for (bool merge : {true, false}) {
        SetUp();
        PhysicsWorld::mergeStaticScenery = merge;
        Box("BoxA", {10, 0, 10}, {2, 2, 2});
        Box("BoxB", {14, 0, 10}, {2, 4, 2});
        Floor("Ramp", {20, 0, 10}, 2);
        Box("Slab", {60, 0, 10}, {30, 1, 30});  // triangles: half extent over 10
        Box("AcrossTheBorder", {kCell + 5, 0, 10}, {2, 2, 2});
        Box("FarCell", {-3 * kCell, 0, 2 * kCell}, {2, 2, 2});
        struct Case {
            Vec3 above;
            const char* hit;
        };
        for (Case c : {Case{{10, 10, 10}, "BoxA"}, Case{{14, 10, 10}, "BoxB"},
                       Case{{20.5f, 10, 9.5f}, "Ramp"}, Case{{60, 10, 20}, "Slab"},
                       Case{{kCell + 5, 10, 10}, "AcrossTheBorder"},
                       Case{{-3 * kCell, 10, 2 * kCell}, "FarCell"}, Case{{30, 10, 30}, ""}}) {
            EXPECT_EQ(RayDown(c.above), c.hit) << "merge " << merge << " ray at " << c.above.x;
            RaycastHit swept;
            const bool found =
                World().SphereCast(c.above, 0.3f, {0, -1, 0}, 50, Layers::kEverything, swept);
            EXPECT_EQ(found ? swept.collider->Owner().name : "", c.hit)
                << "merge " << merge << " sweep at " << c.above.x;
        }
        std::vector<RaycastHit> all;
        World().RaycastAll({0, 0.25f, 10}, {1, 0, 0}, 100, Layers::kEverything, all);
        std::vector<std::string> names;
        for (const RaycastHit& h : all) names.push_back(h.collider->Owner().name);
        EXPECT_EQ(names, (std::vector<std::string>{"BoxA", "BoxB", "Slab"})) << "merge " << merge;
    }
}

// What happens to a building of a streamed block: it goes, it is switched off, its collider
// alone is switched off, or it is moved while off; a ray from above sees each at once.
TEST_F(MergedScenery, SceneryThatGoesOrIsSwitchedOffStopsBeingHit) {
    struct Case {
        const char* change;
        void (*apply)(Runtime&, SceneObject&);
        void (*undo)(Runtime&, SceneObject&);
    };
    const Case cases[] = {
        {"destroyed", [](Runtime& r, SceneObject& o) { r.Destroy(o); }, nullptr},
        {"object off", [](Runtime&, SceneObject& o) { o.SetActive(false); },
         [](Runtime&, SceneObject& o) { o.SetActive(true); }},
        {"collider off",
         [](Runtime&, SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](Runtime&, SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Box("Neighbour", {4, 0, 0}, {2, 2, 2});
        SceneObject& house = Box("House", {0, 0, 0}, {2, 2, 2});
        Frames(1);
        ASSERT_EQ(RayDown({0, 10, 0}), "House") << c.change;
        c.apply(runtime_, house);
        Frames(1);
        EXPECT_EQ(RayDown({0, 10, 0}), "") << c.change;
        EXPECT_EQ(RayDown({4, 10, 0}), "Neighbour") << c.change;
        if (!c.undo) continue;
        house.transform.localPosition = {0, 0, 3};
        c.undo(runtime_, house);
        EXPECT_EQ(RayDown({0, 10, 3}), "House") << c.change << ", back where it was moved";
        EXPECT_EQ(RayDown({0, 10, 0}), "") << c.change << ", back where it was moved";
    }
}

// Scenery on several layers shares a cell: a query for some layers sees exactly what stands on
// them, as a camera's sight rays look for buildings only past the road under them.
TEST_F(MergedScenery, AQueryForSomeLayersSeesOnlyTheirSceneryInASharedCell) {
    constexpr int kRoad = 13, kBuilding = 14, kTerrain = 12;
    for (bool merge : {true, false}) {
        SetUp();
        PhysicsWorld::mergeStaticScenery = merge;
        Box("Road", {10, 0, 10}, {4, 1, 4}, false, kRoad);
        Box("House", {10, 4, 10}, {4, 4, 4}, false, kBuilding);
        Box("Hill", {10, -4, 10}, {4, 4, 4}, false, kTerrain);
        struct Case {
            uint32_t mask;
            std::vector<std::string> hits;
        };
        const Case cases[] = {
            {Layers::Mask(kBuilding), {"House"}},
            {Layers::Mask(kRoad), {"Road"}},
            {Layers::Mask(kRoad) | Layers::Mask(kTerrain), {"Road", "Hill"}},
            {Layers::kEverything, {"House", "Road", "Hill"}},
            {Layers::Mask(0), {}},
        };
        for (const Case& c : cases) {
            std::vector<RaycastHit> all;
            World().RaycastAll({10, 20, 10}, {0, -1, 0}, 40, c.mask, all);
            std::vector<std::string> names;
            for (const RaycastHit& h : all) names.push_back(h.collider->Owner().name);
            EXPECT_EQ(names, c.hits) << "merge " << merge << ", mask " << c.mask;
            RaycastHit first;
            const bool found = World().Raycast({10, 20, 10}, {0, -1, 0}, 40, c.mask, first);
            EXPECT_EQ(found ? first.collider->Owner().name : "",
                      c.hits.empty() ? "" : c.hits.front())
                << "merge " << merge << ", mask " << c.mask;
        }
    }
}

TEST_F(MergedScenery, ABuildingAddedOrRemovedRebuildsOnlyItsCell) {
    Box("Here", {10, 0, 10}, {2, 2, 2});
    Box("There", {10 + 2 * kCell, 0, 10}, {2, 2, 2});
    Frames(3);
    StaticScenery& scenery = World().Scenery();
    const int here = scenery.BuildsOfCellAt({10, 0, 10});
    const int there = scenery.BuildsOfCellAt({10 + 2 * kCell, 0, 10});
    ASSERT_GT(here, 0);
    ASSERT_GT(there, 0);

    SceneObject& shed = Box("Shed", {20, 0, 20}, {2, 2, 2});
    Frames(3);
    EXPECT_EQ(scenery.BuildsOfCellAt({10, 0, 10}), here + 1);
    runtime_.Destroy(shed);
    Frames(3);
    EXPECT_EQ(scenery.BuildsOfCellAt({10, 0, 10}), here + 2);
    EXPECT_EQ(scenery.BuildsOfCellAt({10 + 2 * kCell, 0, 10}), there);
    EXPECT_EQ(RayDown({10, 10, 10}), "Here");
    EXPECT_EQ(RayDown({20, 10, 20}), "");
}

// A block of houses placed in one frame builds its cell once, and the cells of a block that
// went are gone with it rather than kept empty for the rest of the drive.
TEST_F(MergedScenery, AStreamedBlockBuildsItsCellOnceAndLeavesNoCellBehind) {
    Box("Here", {10, 0, 10}, {2, 2, 2});
    ASSERT_EQ(RayDown({10, 10, 10}), "Here");
    StaticScenery& scenery = World().Scenery();
    const std::size_t cellsBefore = scenery.CellCount();
    const Vec3 block{10 + 2 * kCell, 0, 10};
    std::vector<SceneObject*> houses;
    for (int i = 0; i < 4; ++i) {
        houses.push_back(&Box("House" + std::to_string(i),
                              block + Vec3(static_cast<float>(i) * 5, 0, 0), {2, 2, 2}));
    }
    Frames(3);
    EXPECT_EQ(RayDown(block + Vec3(15, 10, 0)), "House3");
    EXPECT_EQ(scenery.BuildsOfCellAt(block), 1);
    for (SceneObject* house : houses) runtime_.Destroy(*house);
    Frames(1);
    EXPECT_EQ(RayDown(block + Vec3(0, 10, 0)), "");
    EXPECT_EQ(scenery.CellCount(), cellsBefore);
    EXPECT_EQ(RayDown({10, 10, 10}), "Here");
}

}  // namespace
}  // namespace platform::test

// Spawning path vehicles at path nodes as the spawning volume reaches them: the cap, the
// template pick, the counter, and the faults of a scene's controller.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "TrafficFixture.h"
#include "game/navigation/Waypoint.h"
#include "game/traffic/BusStop.h"
#include "game/traffic/NPCController.h"
#include "game/traffic/NPCPathController.h"
#include "game/traffic/WayPoint.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace game::test {
namespace {

// Moves a box-shaped spawning volume on and off the nodes of a path and checks which vehicles
// appear, which go, and what the shared counter says. A node entered by the volume asks its
// controller for a vehicle, as long as the counter is under the cap; a vehicle leaving the volume
// is removed and counted down. The counter is static, so it is shared by all controllers and
// tests, and a controller sets it to 0 when it starts. Tests that set it by hand therefore have to
// mind when that first frame runs.
std::size_t LinesContaining(std::string_view text) {
    std::size_t count = 0;
    for (const platform::LogLine& line : platform::Log::Lines())
        count += line.text.find(text) != std::string::npos;
    return count;
}

// The members are public because the fault cases change them through plain function pointers that
// take a Population&.
class Population : public TrafficFixture {
public:
    // Four nodes on a path along +x at z = 0, each pointing to the spawner.
    Population() {
        controller = &runtime->CreateObject("Controller").AddComponent<NPCPathController>();
        controller->listOfNPCs = {"Vehicles/TestCarNpc"};
        path = &MakePath("Block", {{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{30, 0, 0}}});
        for (const auto& node : path->Owner().Children())
            node->GetComponent<WayPoint>()->npcPathController = controller;
    }
    // Brings the spawning volume over the nodes, or takes it away from them.
    void Cover(bool over) {
        // The volume is 60 wide, so centred at x 15 it spans -15 to 45 and takes in all four
        // nodes, at 0 to 30. Moved to z 200 it touches none of them.
        creator->transform.SetPosition(over ? platform::Vec3(15, 0, 0)
                                            : platform::Vec3(15, 0, 200));
        Frames(2);
    }
    std::vector<NPCPathFollow*> Vehicles() const {
        return runtime->FindObjectsOfType<NPCPathFollow>();
    }

    NPCPathController* controller = nullptr;
    NPCPath* path = nullptr;
    // This initializer runs before the constructor body, so the volume exists before the nodes do.
    // It starts 200 units off, so that nothing spawns until a test calls Cover(true).
    platform::SceneObject* creator = &MakeCreator({15, 0, 200}, {60, 10, 10});
};

TEST_F(Population, TheVolumeReachingNodesMakesVehiclesUpToTheCapThenOneMoreAfterARemoval) {
    // Lets the controller start, and reset the counter, before the first vehicles are counted.
    Frames(2);
    Cover(true);
    std::vector<NPCPathFollow*> vehicles = Vehicles();
    ASSERT_EQ(vehicles.size(), 3u);
    EXPECT_EQ(NPCPathController::currentNpcNumber, 3);
    for (const NPCPathFollow* vehicle : vehicles) {
        // Each stands at its node, looks at the next, and targets its own node.
        const WayPoint* node = path->listOfWaypoints[vehicle->wayPointIndex].Get();
        EXPECT_EQ(vehicle->Owner().transform.Position(), node->GetTransform().Position());
        EXPECT_EQ(vehicle->npcPath.Get(), path);
        // The path runs along +x, so facing the next node gives a forward x of 1. The last node
        // has no next one to look at, and a vehicle there keeps a forward x of 0.
        const float expectedX = node->nextWayPoint ? 1.0f : 0.0f;
        EXPECT_NEAR(vehicle->Owner().transform.Forward().x, expectedX, 1e-5f);
    }

    Cover(false);  // the vehicles left behind go; the nodes are left too
    EXPECT_TRUE(Vehicles().empty());
    EXPECT_EQ(NPCPathController::currentNpcNumber, 0);
    // Pretends that two vehicles are still around. With the cap at 3, just one of the four nodes
    // entered next may spawn.
    NPCPathController::currentNpcNumber = 2;
    Cover(true);
    EXPECT_EQ(Vehicles().size(), 1u);
    EXPECT_EQ(NPCPathController::currentNpcNumber, 3);
}

// A node whose volume the spawning volume only grazes makes a vehicle that stands outside it:
// that one would never leave the volume and hold its place for good, so it goes at once.
TEST_F(Population, AVehicleMadeOutsideTheSpawningVolumeGivesItsPlaceBack) {
    struct Case {
        const char* name;
        float edgeX;  // of the volume's right face; the first node's box reaches to -1
        std::size_t staying;
    };
    const Case cases[] = {{"grazing the node", -0.9f, 0}, {"over the node", 0.5f, 1}};
    for (const Case& c : cases) {
        // Takes the volume off the node and clears the vehicle of the case before, so that the
        // move below counts as a new entry.
        Cover(false);
        ASSERT_TRUE(Vehicles().empty()) << c.name;
        // The volume is 30 wide on each side of its centre. With its edge at -0.9 it overlaps the
        // node's box by 0.1, yet the vehicle made at x 0 stands outside; with its edge at 0.5 the
        // vehicle is inside. The second node, at x 10, is out of reach in both cases.
        creator->transform.SetPosition({c.edgeX - 30, 0, 0});
        Frames(1);
        EXPECT_EQ(NPCPathController::currentNpcNumber, 1) << c.name;
        Frames(10);
        EXPECT_EQ(Vehicles().size(), c.staying) << c.name;
        EXPECT_EQ(NPCPathController::currentNpcNumber, static_cast<int>(c.staying)) << c.name;
    }
}

TEST_F(Population, OnlyTheSpawningVolumeMakesVehicles) {
    Frames(2);
    NPCPathFollow& passing = MakeVehicle("Passing", {-5, 0, 0}, nullptr);
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.5 take the vehicle from x -5 to about 25, through the first three
        // nodes, while the spawning volume stays far away.
        passing.characterController->Move({0.5f, 0, 0});
        Frames(1);
    }
    // Without this check the test would also pass if the vehicle had got stuck before reaching the
    // nodes.
    ASSERT_GT(passing.Owner().transform.Position().x, 20);
    EXPECT_EQ(Vehicles().size(), 1u);
    EXPECT_EQ(NPCPathController::currentNpcNumber, 0);
}

TEST_F(Population, TheCapIsThreeOrAHigherQualityLevel) {
    const std::vector<platform::QualityPreset> saved = platform::QualitySettings::Presets();
    const int savedLevel = platform::QualitySettings::QualityLevel();
    // Six copies of one preset make levels 0 to 5 available whatever the project defines. Presets
    // and level are global, so both are put back at the end, and the loop uses EXPECT because a
    // failing ASSERT would return before that.
    platform::QualitySettings::SetPresets(std::vector<platform::QualityPreset>(6, saved.front()));
    for (auto [level, cap] :
         std::array<std::pair<int, int>, 5>{{{0, 3}, {2, 3}, {3, 3}, {4, 4}, {5, 5}}}) {
        platform::QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(WayPoint::GetMaxNPCNumber(), cap) << "level " << level;
    }
    platform::QualitySettings::SetPresets(saved);
    platform::QualitySettings::SetQualityLevel(savedLevel);
}

TEST(TemplatePickTest, TheDrawsSpreadEvenlyOverTheTemplates) {
    for (std::size_t count : {1u, 2u, 3u, 7u}) {
        std::vector<int> picks(count, 0);
        for (int draw = 0; draw < NPCPathController::kTemplateDraws; ++draw)
            ++picks[NPCPathController::TemplateIndex(draw, count)];
        // Whatever does not divide evenly goes to the first templates, one draw each. For 7
        // templates 5000 draws give 714 each with 2 left over, so the first two get 715.
        std::vector<int> expected(count,
                                  NPCPathController::kTemplateDraws / static_cast<int>(count));
        for (std::size_t i = 0; i < NPCPathController::kTemplateDraws % count; ++i) ++expected[i];
        EXPECT_EQ(picks, expected) << count << " templates";
    }
    // Written-out numbers check the same rule without the formula above, and their sum pins the
    // number of draws at 5000.
    std::vector<int> three(3, 0);
    for (int draw = 0; draw < NPCPathController::kTemplateDraws; ++draw)
        ++three[NPCPathController::TemplateIndex(draw, 3)];
    EXPECT_EQ(three, (std::vector<int>{1667, 1667, 1666}));
}

// The pick draws from the runtime's seeded random source: a seed replays the same traffic.
TEST_F(Population, TheTemplateComesFromTheSeededRandomSource) {
    controller->listOfNPCs = {"Vehicles/TestCarNpc", "Vehicles/TestVanNpc"};
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Seeding comes right before the volume arrives, so that the first draw after it belongs
        // to the first node entered.
        runtime->Seed(seed);
        std::mt19937 same(seed);
        // Repeats the controller's draw on a generator with the same seed. The range has to be the
        // same too, since another one could turn the same generator output into a different draw.
        const std::size_t pick = NPCPathController::TemplateIndex(
            std::uniform_int_distribution<int>(0, NPCPathController::kTemplateDraws - 1)(same), 2);
        Cover(true);
        const std::vector<NPCPathFollow*> vehicles = Vehicles();
        ASSERT_FALSE(vehicles.empty());
        // The first node in creation order is the first entered.
        EXPECT_EQ(vehicles.front()->Owner().name, pick == 0 ? "TestCar" : "TestVan") << seed;
        Cover(false);
    }
}

TEST_F(Population, ControllerFaultsAreLoggedOnEveryEntryAndSpawnNothing) {
    struct Case {
        const char* name;
        void (*breakIt)(Population&);
        const char* logged;
    };
    const Case cases[] = {
        {"no controller",
         [](Population& p) {
             for (const auto& node : p.path->Owner().Children())
                 node->GetComponent<WayPoint>()->npcPathController = nullptr;
         },
         "NPCPathController is null"},
        {"no templates", [](Population& p) { p.controller->listOfNPCs.clear(); },
         "has no vehicle templates"},
        {"a template without a path vehicle",
         [](Population& p) { p.controller->listOfNPCs = {"Vehicles/NoFollow"}; },
         "has no NPCPathFollow"},
    };
    for (const Case& c : cases) {
        platform::Log::Clear();
        // Undoes what the case before broke, so that each case has a single fault.
        controller->listOfNPCs = {"Vehicles/TestCarNpc"};
        for (const auto& node : path->Owner().Children())
            node->GetComponent<WayPoint>()->npcPathController = controller;
        c.breakIt(*this);
        Cover(true);
        Cover(false);
        Cover(true);
        // A failed spawn must not use up a place: if it did, three failures would fill the cap.
        EXPECT_EQ(LinesContaining(c.logged), 8u) << c.name << ": 4 nodes entered twice";
        EXPECT_TRUE(Vehicles().empty()) << c.name;
        EXPECT_EQ(NPCPathController::currentNpcNumber, 0) << c.name;
        EXPECT_EQ(runtime->FindByName("Parked"), nullptr) << c.name;
        // Leaves the nodes uncovered, because the next case only gets its entries if the volume
        // arrives anew.
        Cover(false);
    }
}

TEST_F(Population, TheControllerResetsTheCountWhenItStarts) {
    NPCPathController::currentNpcNumber = 2;
    runtime->CreateObject("Second").AddComponent<NPCPathController>();
    Frames(1);
    EXPECT_EQ(NPCPathController::currentNpcNumber, 0);
}

// Removals never take the count below 0, whichever mover goes.
TEST_F(Population, TheCountStaysAtZeroOrAbove) {
    platform::SceneObject& volume = runtime->CreateObject("Zone");
    auto& zone = volume.AddComponent<platform::BoxCollider>();
    zone.isTrigger = true;
    for (int before : {2, 1, 0}) {
        NPCPathController::currentNpcNumber = before;
        auto& mover = runtime->CreateObject("Mover").AddComponent<NPCController>();
        // The exit handlers are called directly, with no frame in between, so the controller's
        // start cannot reset the counter before it is checked. Removal is only pending at this
        // point, which keeps the mover usable for the checks below.
        mover.OnTriggerExit(zone);
        EXPECT_EQ(NPCPathController::currentNpcNumber, std::max(0, before - 1)) << before;
        EXPECT_TRUE(mover.Owner().IsPendingDestroy());
        // The mover's exit has already changed the counter, so the vehicle's turn needs the
        // starting value again.
        NPCPathController::currentNpcNumber = before;
        NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, nullptr);
        vehicle.OnTriggerExit(*creator->GetComponent<platform::BoxCollider>());
        EXPECT_EQ(NPCPathController::currentNpcNumber, std::max(0, before - 1)) << before;
        vehicle.OnTriggerExit(zone);  // any other volume leaves it be
        // Only the round starting at 2 can tell: a wrong second countdown would give 0 instead of
        // 1, while in the other rounds the floor at 0 would hide it.
        EXPECT_EQ(NPCPathController::currentNpcNumber, std::max(0, before - 1)) << before;
        Frames(1);
    }
}

// The scene file of a city block with one path, as the city generator writes them.
TEST_F(TrafficFixture, AScenesPathFillsWithVehiclesThatDriveItsLoop) {
    // This test uses the plain traffic fixture, so the path, its nodes and what makes the vehicles
    // have to come from the scene file.
    ASSERT_TRUE(runtime->LoadSceneNow("TrafficPaths"));
    Frames(2);
    const auto* path = runtime->FindObjectOfType<NPCPath>();
    ASSERT_EQ(path->listOfWaypoints.size(), 3u);
    for (const auto* marker : path->Owner().GetComponentsInChildren<platform::MeshRenderer>(true))
        EXPECT_FALSE(marker->Enabled());
    const std::vector<NPCPathFollow*> vehicles = runtime->FindObjectsOfType<NPCPathFollow>();
    ASSERT_EQ(vehicles.size(), 3u);
    std::vector<platform::Vec3> starts;
    for (const NPCPathFollow* vehicle : vehicles)
        starts.push_back(vehicle->Owner().transform.Position());
    // The vehicle pointers taken above are used again after this drive, so it relies on all three
    // staying inside the spawning volume for the 12 s.
    Seconds(12);
    for (std::size_t i = 0; i < vehicles.size(); ++i)
        EXPECT_GT(glm::distance(vehicles[i]->Owner().transform.Position(), starts[i]), 1) << i;
    EXPECT_EQ(NPCPathController::currentNpcNumber, 3);
    const auto* stop = runtime->FindObjectOfType<BusStop>();
    ASSERT_TRUE(stop->waypointParent);
    EXPECT_EQ(stop->waypointParent->Owner().name, "Lane-7");
    EXPECT_TRUE(stop->stopSign->ActiveSelf());
}

}  // namespace
}  // namespace game::test

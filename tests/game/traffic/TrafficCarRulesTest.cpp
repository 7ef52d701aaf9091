// A road-graph car's rules: which link it takes, which light it obeys where approaches
// overlap, and what counts as a vehicle in its way.
#include <gtest/gtest.h>

#include <map>

#include "TrafficScene.h"
#include "game/traffic/RoadLinkChoice.h"
#include "game/traffic/TrafficCarBlockers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace game::test {
namespace {

using platform::Vec3;

// Checks a car's decisions by calling them on small hand-built scenes and comparing the answers.
// The link cases feed PickLink plain numbers, then let ChangeNextWaypoint draw its own from the
// runtime's seeded source. The light cases set and leave controllers by hand, then repeat the
// overlap with trigger volumes, the one place here where the scene is ticked. The blocker cases
// ask first which vehicle a collider stands for, then how the set counts such vehicles. The scene
// objects live in the runtime that TrafficScene owns.
class TrafficCarRulesTest : public TrafficScene {};

// The draw modulo 3 picks a starting link in the order next, left, right, and a missing link
// passes the choice on to the one after it, wrapping at the end.
TEST_F(TrafficCarRulesTest, LinkChoiceWalksOnFromAMissingLink) {
    Waypoint& next = Node({0, 0, 50});
    Waypoint& left = Node({-50, 0, 0});
    Waypoint& right = Node({50, 0, 0});
    Waypoint& onlyRight = Node({0, 0, 0});
    onlyRight.right = &right;
    Waypoint& nextAndLeft = Node({0, 0, 1});
    nextAndLeft.next = &next;
    nextAndLeft.left = &left;
    struct Case {
        const char* name;
        const Waypoint* node;
        int draw;
        const Waypoint* chosen;
    };
    // 998 is 3 * 332 + 2, so it starts at right. Draws 3, 4 and 5 give 0, 1 and 2; the last starts
    // at the missing right link and wraps round to next.
    const Case cases[] = {
        {"only right, r 0", &onlyRight, 0, &right},
        {"only right, r 1", &onlyRight, 1, &right},
        {"only right, r 2", &onlyRight, 998, &right},
        {"next and left, r 0", &nextAndLeft, 3, &next},
        {"next and left, r 1", &nextAndLeft, 4, &left},
        {"next and left, r 2 wraps to next", &nextAndLeft, 5, &next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PickLink(*c.node, c.draw), c.chosen);
    }
}

TEST_F(TrafficCarRulesTest, LinksAreTakenInProportionToTheThousandDraws) {
    Waypoint& node = Node({0, 0, 0});
    node.next = &Node({0, 0, 50});
    node.left = &Node({-50, 0, 0});
    node.right = &Node({50, 0, 0});
    std::map<const Waypoint*, int> taken;
    // Of the draws 0 to 999, 334 leave remainder 0 (0, 3, ... 999) and 333 each leave 1 and 2, so
    // next gets the one extra draw.
    for (int draw = 0; draw < 1000; ++draw) ++taken[PickLink(node, draw)];
    EXPECT_EQ(taken[node.next.Get()], 334);
    EXPECT_EQ(taken[node.left.Get()], 333);
    EXPECT_EQ(taken[node.right.Get()], 333);
}

// The car's choices come from the game's seeded source: a seed replays them.
TEST_F(TrafficCarRulesTest, ChoicesReplayWithTheSeed) {
    Waypoint& node = Node({0, 0, 0});
    node.next = &Node({0, 0, 50});
    node.left = &Node({-50, 0, 0});
    node.right = &Node({50, 0, 0});
    TrafficSystemVehicle& car = Car({0, 0, -20});
    auto choices = [&] {
        std::vector<const Waypoint*> picked;
        for (int i = 0; i < 60; ++i) {
            // ChangeNextWaypoint moves the car on to the link it picked, and those nodes have no
            // links of their own, so the car is put back at the junction before each draw.
            car.nextWaypoint = &node;
            car.ChangeNextWaypoint();
            picked.push_back(car.nextWaypoint.Get());
        }
        return picked;
    };
    runtime->Seed(42);
    const auto first = choices();
    runtime->Seed(42);
    EXPECT_EQ(choices(), first);
    // A choice that ignored the seed and took one link throughout would also replay, so the 60
    // picks must hold at least two different links.
    EXPECT_EQ(std::count(first.begin(), first.end(), first.front()) < 60, true);
}

TEST_F(TrafficCarRulesTest, YellowCountsAsGoAndNoLightMeansGo) {
    TrafficSystemVehicle& car = Car({0, 0, 0});
    // Asked before a light is set, so this covers the car with no controller at all.
    EXPECT_TRUE(car.IsTrafficLightGreen());
    TraficLightController& light = Light({0, 0, 100});
    car.SetTrafficLight(&light);
    const std::pair<TraficLightStatus, bool> cases[] = {
        {TraficLightStatus::red, false},
        {TraficLightStatus::green, true},
        {TraficLightStatus::yellow, true},
    };
    for (const auto& [status, go] : cases) {
        light.currentStatus = status;
        EXPECT_EQ(car.IsTrafficLightGreen(), go);
    }
}

TEST_F(TrafficCarRulesTest, LeavingOneOfTwoOverlappingLightsKeepsTheOther) {
    TrafficSystemVehicle& car = Car({0, 0, 0});
    TraficLightController& first = Light({0, 0, 100});
    TraficLightController& second = Light({0, 0, 200});
    car.SetTrafficLight(&first);
    // The second light takes over while the first is still held, as happens when a car enters the
    // second volume before it has left the first.
    car.SetTrafficLight(&second);
    car.LeaveTrafficLight(first);
    EXPECT_EQ(car.traficLightController.Get(), &second);

    // Now the order is reversed: first is set on top of second, so leaving it must bring second
    // back. A car that remembered just its latest light would end with none.
    car.SetTrafficLight(&first);
    car.LeaveTrafficLight(first);  // back in second only
    EXPECT_EQ(car.traficLightController.Get(), &second);
    car.LeaveTrafficLight(second);
    EXPECT_EQ(car.traficLightController.Get(), nullptr);
}

// The same through the volumes: the car moves from the first approach into the overlap and on
// into the second only.
TEST_F(TrafficCarRulesTest, LightVolumesHandTheCarOnWhereApproachesOverlap) {
    Ground();
    TraficLightController& first = Light({0, 0, 0});    // volume z -45..0
    TraficLightController& second = Light({0, 0, 20});  // volume z -25..20
    // The solid box is 4.2 long, so at z -40 it covers -42.1 to -37.9 and touches the first volume
    // alone; at -10 it lies in both, at 10 in the second alone, and at 60 in neither.
    TrafficSystemVehicle& car = Car({0, 0.1f, -40});
    RunFor(0.2);
    EXPECT_EQ(car.traficLightController.Get(), &first);
    car.Owner().transform.localPosition = {0, 0.1f, -10};
    // The car is moved by its transform, so the volumes notice it when the scene next ticks; 0.2 s
    // gives them about twelve frames.
    RunFor(0.2);
    EXPECT_EQ(car.traficLightController.Get(), &second);
    car.Owner().transform.localPosition = {0, 0.1f, 10};
    RunFor(0.2);
    EXPECT_EQ(car.traficLightController.Get(), &second);
    car.Owner().transform.localPosition = {0, 0.1f, 60};
    RunFor(0.2);
    EXPECT_EQ(car.traficLightController.Get(), nullptr);
}

TEST_F(TrafficCarRulesTest, BlockersAreSolidTaggedVehiclesOtherThanTheCar) {
    TrafficSystemVehicle& car = Car({0, 0, 0});
    // Truck() tags its parts but leaves the root untagged, and the untagged part below counts
    // through its root's tag.
    platform::SceneObject& truck = Truck({0, 0, 50});
    // As the truck and trailer prefabs tag their roots.
    truck.tag = "Truck";
    struct Case {
        const char* name;
        const char* tag;
        bool trigger;
        bool onTruck;  // a part of the truck's body, else an object of its own
        bool onCar;
        bool blocks;
    };
    const Case cases[] = {
        {"NPC", "NPC", false, false, false, true},
        {"Player", "Player", false, false, false, true},
        {"Truck part", "Truck", false, true, false, true},
        {"untagged part of a tagged body", "Untagged", false, true, false, true},
        {"untagged", "Untagged", false, false, false, false},
        {"NPC volume", "NPC", true, false, false, false},
        {"the car's own collider", "NPC", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent decides whose collider this is: a child of the truck, a child of the car, or
        // an object with no vehicle above it.
        platform::SceneObject& o = c.onTruck ? truck.CreateChild("Extra")
                                   : c.onCar ? car.Owner().CreateChild("Extra")
                                             : runtime->CreateObject("Extra");
        o.tag = c.tag;
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.isTrigger = c.trigger;
        // BlockerOf is asked about this one collider directly, so the extras left over from
        // earlier cases do not affect the answer.
        platform::SceneObject* blocker = TrafficCarBlockers::BlockerOf(box, car.Owner());
        EXPECT_EQ(blocker != nullptr, c.blocks);
        if (c.onTruck) {
            // The answer is the vehicle's root and not the part that was hit, which lets several
            // colliders of one truck be counted as one vehicle.
            EXPECT_EQ(blocker, &truck);
        }
    }
}

// Enter returns true when the set was empty before the call, so a second vehicle gets false just
// as a repeated collider does. Exits must match enters: three for the truck, one for the npc.
TEST_F(TrafficCarRulesTest, BlockerSetCountsEachVehicleOnce) {
    platform::SceneObject& truck = runtime->CreateObject("Truck");
    platform::SceneObject& npc = runtime->CreateObject("Npc");
    TrafficCarBlockers blockers;
    EXPECT_TRUE(blockers.Enter(truck));
    EXPECT_FALSE(blockers.Enter(truck));
    EXPECT_FALSE(blockers.Enter(truck));  // its three colliders
    EXPECT_FALSE(blockers.Enter(npc));
    blockers.Exit(npc);
    EXPECT_TRUE(blockers.Any());
    blockers.Exit(truck);
    blockers.Exit(truck);
    // Two of the truck's three enters are undone here, so one collider is still in the way.
    EXPECT_TRUE(blockers.Any());
    blockers.Exit(truck);
    EXPECT_FALSE(blockers.Any());
    EXPECT_TRUE(blockers.Enter(npc));
    // The npc goes without an Exit, as a despawned vehicle may; its entry must stop counting, or
    // the car would wait for it for good.
    runtime->Destroy(npc);
    runtime->FlushDestroys();
    EXPECT_FALSE(blockers.Any());
}

}  // namespace
}  // namespace game::test

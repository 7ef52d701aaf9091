// The simple movers and the layout aids of the traffic: the marker walks of NPCController and
// PathFollower, car colours by name, markers set on the ground, and bus stops.
#include <gtest/gtest.h>

#include <string>

#include "TrafficFixture.h"
#include "game/navigation/Waypoint.h"
#include "game/traffic/BusStop.h"
#include "game/traffic/CarColor.h"
#include "game/traffic/NPCController.h"
#include "game/traffic/PathFollower.h"
#include "game/traffic/SetPointHeight.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Runs the traffic's movers and layout components on small hand-built scenes and checks the
// targets, transforms, links and log messages they leave. Markers supplies the numbered chains
// whose names tell the movers where to go next. Components do their work during Frames, so each
// test finishes its wiring before stepping. Tests that loop over cases open a new scene each time
// to keep the cases apart.
class LayoutBehaviours : public TrafficFixture {
protected:
    // `count` markers named prefix + 1 … prefix + count, 20 apart along +x.
    SceneObject& Markers(const std::string& prefix, int count) {
        SceneObject& parent = runtime->CreateObject("Markers");
        for (int i = 1; i <= count; ++i) {
            // The parent stays at the origin, so local positions are world positions too: marker 1
            // is at x = 20 and marker 5 at x = 100.
            runtime->CreateObject(prefix + std::to_string(i), &parent).transform.localPosition = {
                20.0f * i, 0, 0};
        }
        return parent;
    }
};

TEST_F(LayoutBehaviours, TheSimpleMoverDrivesOnAndWrapsFromTheLastMarkerToTheFirst) {
    SceneObject& markers = Markers("Lane-A-", 5);
    SceneObject& car = runtime->CreateObject("Mover");
    // Four units short of Lane-A-5 at x = 100, near enough for the first frame to count as
    // arrival. There is no Lane-A-6, so the target wraps to Lane-A-1 at x = 20, which lies towards
    // -x.
    car.transform.localPosition = {96, 0, 0};
    auto& mover = car.AddComponent<NPCController>();
    mover.npcPath = &markers;
    mover.target = markers.Find("Lane-A-5");
    SceneObject& wheel = runtime->CreateObject("Wheel", &car);
    mover.listOfWheels = {&wheel};
    Frames(1);
    ASSERT_TRUE(mover.target);
    EXPECT_EQ(mover.target->name, "Lane-A-1");
    EXPECT_NEAR(car.transform.Forward().x, -1, 1e-4f) << "it faces the first marker";
    // Read after exactly one frame, since each further frame would add to the angle.
    EXPECT_NEAR(wheel.transform.LocalEulerAngles().x, 50, 1e-3f)
        << "5 units/s spin 50 degrees a frame";
    const Vec3 before = car.transform.Position();
    // The distance is compared with measured game time, so the check does not assume how long a
    // frame lasts. Lane-A-1 is about 76 units away, roughly 15 seconds at this speed, so the
    // target must not change meanwhile.
    const double start = platform::Time::GameTime();
    Frames(60);
    const double elapsed = platform::Time::GameTime() - start;
    EXPECT_NEAR(glm::distance(before, car.transform.Position()), 5 * elapsed, 1e-3);
    EXPECT_EQ(mover.target->name, "Lane-A-1");
}

TEST_F(LayoutBehaviours, TheSimpleMoverStopsWhereItsNextMarkerIsMissing) {
    struct Case {
        const char* name;
        const char* target;
        const char* logged;
    };
    const Case cases[] = {
        {"a gap in the numbers", "Lane-A-2", "(Lane-A-3)"},
        {"a name without three parts", "Lane-2", "no A-B-N name"},
        {"a name without a number", "Lane-A-two", "no A-B-N name"},
    };
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        // Two cases expect the same message, so a line left over from the one before would hide a
        // missing log.
        platform::Log::Clear();
        SceneObject& markers = Markers("Lane-A-", 4);
        // Leaves a gap at 3 while Lane-A-4 still exists, so marker 2 is not the end of the chain
        // and wrapping would be wrong.
        markers.Find("Lane-A-3")->name = "Lane-B-3";
        // In the first case this shares its name and place with the real Lane-A-2. The mover gets
        // the object itself as its target, so the duplicate name does no harm.
        SceneObject& odd = runtime->CreateObject(c.target, &markers);
        odd.transform.localPosition = {40, 0, 0};
        SceneObject& car = runtime->CreateObject("Mover");
        // One unit from the target at x = 40, so the mover arrives and looks for the next marker
        // in its first frame.
        car.transform.localPosition = {39, 0, 0};
        auto& mover = car.AddComponent<NPCController>();
        mover.npcPath = &markers;
        mover.target = &odd;
        Frames(1);
        EXPECT_FALSE(mover.target) << c.name;
        EXPECT_TRUE(platform::Log::Contains(c.logged)) << c.name;
        // Compared exactly afterwards: without a target the mover must not creep at all.
        const Vec3 stop = car.transform.Position();
        Frames(10);
        EXPECT_EQ(car.transform.Position(), stop) << c.name;
    }
}

TEST_F(LayoutBehaviours, ThePathFollowerTurnsToTheNextMarkerAndWrapsToTheFirst) {
    SceneObject& markers = Markers("WP_", 3);
    SceneObject& bus = runtime->CreateObject("Bus");
    // WP_3 is at x = 60, so the bus is about 10.01 away, inside the arrival distance of 12 set
    // below. The sideways offset of 10 makes the expected heading a slanted one.
    bus.transform.localPosition = {59.5f, 0, 10};
    auto& follower = bus.AddComponent<PathFollower>();
    follower.path = &markers;
    follower.startWaypoint = markers.Find("WP_3");
    follower.distanceToArraivel = 12;
    Frames(2);
    ASSERT_TRUE(follower.nextWaypoint);
    EXPECT_EQ(follower.nextWaypoint->name, "WP_1");
    const Vec3 toFirst = glm::normalize(Vec3(20, 0, 0) - bus.transform.Position());
    EXPECT_NEAR(glm::dot(bus.transform.Forward(), toFirst), 1, 1e-4f);
    EXPECT_EQ(bus.transform.Position(), Vec3(59.5f, 0, 10)) << "it only turns";

    // The bus is then put 5 units from this marker, so it arrives again. The new name has no
    // number to count on from, which shows that names are read on arrival and not remembered from
    // the start.
    markers.Find("WP_1")->name = "WP_one";
    bus.transform.SetPosition({20, 0, 5});
    Frames(2);
    EXPECT_FALSE(follower.nextWaypoint);
    EXPECT_TRUE(platform::Log::Contains("finds no marker after 'WP_one'"));
}

TEST_F(LayoutBehaviours, ACarTakesTheColourNumberedInItsName) {
    struct Case {
        const char* name;
        const char* expected;  // the body's material afterwards
        bool logged;
    };
    // The number after the space is an index from zero into Red, Green, Blue, so 2 gives Blue, and
    // words after it are ignored. An index of 3 is past the end; like a negative or unreadable
    // one, it keeps the scene's material and logs. A name with no suffix keeps it silently.
    const Case cases[] = {
        {"Saloon 2", "Blue", false},        {"Saloon 0", "Red", false},
        {"Saloon", "Scene", false},         {"Saloon 3", "Scene", true},
        {"Saloon x", "Scene", true},        {"Saloon -1", "Scene", true},
        {"Saloon 1 spare", "Green", false},
    };
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        platform::Log::Clear();
        SceneObject& car = runtime->CreateObject(c.name);
        auto& body = car.AddComponent<platform::MeshRenderer>();
        // Marks the material the car came with, so an untouched body can be told from a recoloured
        // one.
        body.materials[0].name = "Scene";
        auto& colour = car.AddComponent<CarColor>();
        colour.meshRenderer = &body;
        for (const char* name : {"Red", "Green", "Blue"}) {
            colour.listOfMaterial.emplace_back();
            colour.listOfMaterial.back().name = name;
        }
        Frames(1);
        EXPECT_EQ(body.materials[0].name, c.expected) << c.name;
        EXPECT_EQ(platform::Log::Contains("keeps its colour"), c.logged) << c.name;
    }
}

TEST_F(LayoutBehaviours, MarkersAreSetOnTheGroundBelowThemAboveTheirOffset) {
    SceneObject& block = runtime->CreateObject("Step");
    // Centred at y = 1 and 2 high, the block has its top at y = 2, so the marker above it should
    // settle at 2 + 0.5 = 2.5.
    block.transform.localPosition = {30, 1, 0};
    block.AddComponent<platform::BoxCollider>().size = {4, 2, 4};
    SceneObject& parent = runtime->CreateObject("Markers");
    auto& height = parent.AddComponent<SetPointHeight>();
    height.groundOffset = 0.5f;
    SceneObject& onRoad = runtime->CreateObject("Road", &parent);
    onRoad.transform.localPosition = {0, 7, 0};
    SceneObject& onStep = runtime->CreateObject("Step", &parent);
    onStep.transform.localPosition = {30, 9, 0};
    SceneObject& overVolume = runtime->CreateObject("Node", &parent);
    overVolume.transform.localPosition = {10, 6, 0};
    SceneObject& zone = runtime->CreateObject("Zone");
    zone.transform.localPosition = {10, 2, 0};
    auto& volume = zone.AddComponent<platform::BoxCollider>();
    // The volume's top is at y = 4, below the marker at y = 6. If triggers counted as ground, the
    // marker would end at 4.5 instead of 0.5.
    volume.isTrigger = true;
    volume.size = {4, 4, 4};
    SceneObject& offGround = runtime->CreateObject("Off", &parent);
    // No ground lies below x = 900, so this marker has to keep the height it was given.
    offGround.transform.localPosition = {900, 3, 0};
    Frames(1);
    EXPECT_NEAR(onRoad.transform.Position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(onStep.transform.Position().y, 2.5f, 1e-3f);
    EXPECT_NEAR(overVolume.transform.Position().y, 0.5f, 1e-3f) << "a trigger volume is no ground";
    EXPECT_EQ(offGround.transform.Position(), Vec3(900, 3, 0));
}

TEST_F(LayoutBehaviours, ABusStopShowsItsSignAndKnowsTheWaypointThatFacesIt) {
    for (bool stopHere : {true, false}) {
        runtime->NewScene("Stop");
        SceneObject& shelter = runtime->CreateObject("Shelter");
        shelter.transform.localPosition = {8, 0, 0};
        auto& stop = shelter.AddComponent<BusStop>();
        stop.stopHere = stopHere;
        SceneObject& sign = runtime->CreateObject("Sign", &shelter);
        stop.stopSign = &sign;
        // A waypoint with no stop of its own, made first, so a stop that simply took the first
        // waypoint it found would fail.
        runtime->CreateObject("Other").AddComponent<Waypoint>();
        auto& waypoint = runtime->CreateObject("Lane").AddComponent<Waypoint>();
        waypoint.busStop = &shelter;
        Frames(1);
        EXPECT_EQ(sign.ActiveSelf(), stopHere);
        // The link is expected in both directions and for either value of stopHere, which decides
        // only whether the sign shows.
        EXPECT_EQ(stop.waypointParent.Get(), &waypoint);
        EXPECT_EQ(waypoint.busStopComponent.Get(), &stop);
        // The waypoint stands at the origin and the shelter at x = 8, so facing the stop means
        // facing +x.
        EXPECT_NEAR(waypoint.GetTransform().Forward().x, 1, 1e-4f);
    }
}

// The stops that start together share one look through the road graph; a stop and a node made
// afterwards still find each other.
TEST_F(LayoutBehaviours, ABusStopMadeLaterFindsItsNewWaypoint) {
    runtime->NewScene("Stops");
    auto& first = runtime->CreateObject("First").AddComponent<BusStop>();
    auto& firstLane = runtime->CreateObject("FirstLane").AddComponent<Waypoint>();
    firstLane.busStop = &first.Owner();
    // Lets the first pair link before the second exists. A list of waypoints kept from this frame
    // would not hold LaterLane.
    Frames(1);
    auto& later = runtime->CreateObject("Later").AddComponent<BusStop>();
    auto& laterLane = runtime->CreateObject("LaterLane").AddComponent<Waypoint>();
    laterLane.busStop = &later.Owner();
    Frames(1);
    // Checked again at the end, because the second search must not disturb the link made earlier.
    EXPECT_EQ(first.waypointParent.Get(), &firstLane);
    EXPECT_EQ(later.waypointParent.Get(), &laterLane);
}

}  // namespace
}  // namespace game::test

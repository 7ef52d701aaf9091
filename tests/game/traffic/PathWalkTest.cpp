// The walk of a path vehicle along its path: the targets of every path mode, the end-of-path
// message, the start index, and the assembly of a path's node list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrafficFixture.h"
#include "game/traffic/PathAdvance.h"
#include "game/traffic/WayPoint.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

using Targets = std::vector<int>;

// Checks at two levels how a path vehicle picks its next node. The table test calls
// AdvanceAlongPath by hand, without a scene, and feeds the index and step it returns into the next
// call. The fixture tests run whole vehicles on short straight paths and read back target index,
// position, flags and log lines. Whatever shapes the node list or the start index is set before
// frames run, because both are settled in the first frames.
struct WalkCase {
    const char* name;
    PathType type;
    bool reverse;
    int start;
    Targets targets;  // the first one is the start
    int ends;         // end-of-path messages on the way
    bool finished;
};

// Every target the walk takes on a 4-node path, arrivals at a node already reached included.
TEST(PathAdvanceTest, EachModeWalksItsTargetsInOrder) {
    // In ping-pong the turn at the low end shows target 1 twice in a row, and node 0 is not
    // visited again after the start.
    const WalkCase cases[] = {
        {"one way", PathType::oneWay, false, 0, {0, 1, 2, 3, 4}, 1, true},
        {"one way back", PathType::oneWay, true, 3, {3, 2, 1, 0}, 1, true},
        {"loop", PathType::loop, false, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0}, 2, false},
        {"loop back skips node 0", PathType::loop, true, 3, {3, 2, 1, 3, 2, 1, 3, 2}, 2, false},
        {"ping-pong",
         PathType::pingPong,
         false,
         0,
         {0, 1, 2, 3, 2, 1, 1, 2, 3, 2, 1, 1, 2},
         4,
         false},
        {"ping-pong back", PathType::pingPong, true, 3, {3, 2, 1, 1, 2, 3, 2, 1, 1}, 3, false},
    };
    for (const WalkCase& c : cases) {
        Targets targets{c.start};
        // The step starts at 1 for the reverse cases too, so counting down from node 3 has to come
        // from the reverse flag.
        int index = c.start, step = 1, ends = 0;
        bool finished = false;
        // Loop and ping-pong never finish, so the expected length ends their walk. A one-way walk
        // ends by itself: forwards, the fourth call gives index 4, one past the last node, and
        // sets finished.
        while (!finished && targets.size() < c.targets.size()) {
            const PathAdvance next = AdvanceAlongPath(c.type, c.reverse, 4, index, step);
            index = next.index;
            step = next.indexStep;
            finished = next.finished;
            ends += next.reachedEnd;
            targets.push_back(index);
        }
        EXPECT_EQ(targets, c.targets) << c.name;
        EXPECT_EQ(ends, c.ends) << c.name;
        EXPECT_EQ(finished, c.finished) << c.name;
    }
}

class PathWalk : public TrafficFixture {
protected:
    // Four nodes 10 apart along +z.
    NPCPath& Line() {
        return MakePath("Line", {{{0, 0, 10}}, {{0, 0, 20}}, {{0, 0, 30}}, {{0, 0, 40}}});
    }
    // The targets a vehicle takes, as its target index changes, over `frames` frames.
    Targets Drive(NPCPathFollow& vehicle, int frames) {
        // The index is read after each frame and noted only when it changes. The first entry is
        // thus the start index as settled, for example 3 for a reversed vehicle, and the repeated
        // 1 of a ping-pong turn shows up once.
        Targets seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (seen.empty() || seen.back() != vehicle.wayPointIndex)
                seen.push_back(vehicle.wayPointIndex);
        }
        return seen;
    }
};

TEST_F(PathWalk, AVehicleDrivesItsModesTargetsAndSendsAMessageAtEachEnd) {
    struct Case {
        const char* name;
        PathType type;
        bool reverse;
        platform::Vec3 from;
        Targets targets;
        int ends;
    };
    // 10 units a second, 40 frames a node: 1000 frames see a few ends of the path.
    const Case cases[] = {
        {"one way", PathType::oneWay, false, {0, 0, 0}, {0, 1, 2, 3, 4}, 1},
        {"loop back",
         PathType::loop,
         true,
         {0, 0, 50},
         {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2},
         4},
        {"ping-pong",
         PathType::pingPong,
         false,
         {0, 0, 0},
         {0, 1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2, 1},
         7},
    };
    // The ends can be counted from the lists: "loop back" jumps from 1 to 3 four times, while
    // "ping-pong" turns four times at node 3 and three times at node 1, which makes 7.
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        NPCPath& path = Line();
        NPCPathFollow& vehicle = MakeVehicle("Car", c.from, &path);
        vehicle.pathType = c.type;
        vehicle.reverse = c.reverse;
        vehicle.autostartPath = true;
        auto& log = runtime->CreateObject("Listener").AddComponent<PathEndLog>();
        vehicle.eventTarget = &log.Owner();
        vehicle.eventTargetFuncstion = "OnPathEnd";
        EXPECT_EQ(Drive(vehicle, 1000), c.targets) << c.name;
        // The size has to be asserted before the next line, since front() on an empty vector is
        // undefined.
        ASSERT_EQ(static_cast<int>(log.ends.size()), c.ends) << c.name;
        EXPECT_EQ(log.ends.front().Get(), &vehicle.Owner()) << c.name;
    }
}

TEST_F(PathWalk, AFinishedOneWayVehicleStandsStill) {
    NPCPath& path = Line();
    NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
    vehicle.autostartPath = true;
    // The last node is 40 units away, about 4 s at 10 units a second, so 6 s leaves time to
    // finish. The index then rests at 4, which is no node of the path.
    Seconds(6);
    ASSERT_TRUE(vehicle.pathFinished);
    EXPECT_FALSE(vehicle.pathStarted);
    EXPECT_EQ(vehicle.wayPointIndex, 4);
    const platform::Vec3 stop = vehicle.Owner().transform.Position();
    Seconds(1);
    EXPECT_EQ(vehicle.Owner().transform.Position(), stop);
}

TEST_F(PathWalk, AVehicleNotStartedSettlesItsIndexButStaysPut) {
    NPCPath& path = Line();
    NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
    Seconds(1);
    EXPECT_TRUE(vehicle.startpointOk);
    EXPECT_EQ(vehicle.Owner().transform.Position(), platform::Vec3(0, 0, 0));
    // Settling the index does not depend on being started. After this call half a second covers
    // about 5 units, so a threshold of 3 leaves room for a slow first frame.
    vehicle.StartPath();
    Seconds(0.5);
    EXPECT_GT(vehicle.Owner().transform.Position().z, 3);
}

// Start markers "WayPoint_<n>_ref" are children of the path; only even nodes are candidates.
TEST_F(PathWalk, TheStartIndexComesFromThePlacementTheDirectionOrTheNearestEvenNode) {
    struct Case {
        const char* name;
        int startPoint;
        bool reverse;
        platform::Vec3 marker;
        int expected;
    };
    // With start point 0 the marker is ignored: forwards the preset index 2 stays, backwards the
    // last index 5 is taken. With start point 3 the marker decides, even in reverse. At z 41 the
    // closest node is index 3, but it is odd, so index 2 at distance 11 wins over index 4 at
    // distance 19.
    const Case cases[] = {
        {"placed by the spawner", 0, false, {}, 2},
        {"backwards from the last node", 0, true, {}, 5},
        {"marker at node 5 gives node 4", 3, false, {0, 0, 59}, 4},
        {"marker at node 3 gives node 2", 3, true, {0, 0, 41}, 2},
        {"a tie goes to the lower node", 3, false, {0, 0, 50}, 4},
    };
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        NPCPath& path = MakePath("Ring", {{{0, 0, 10}},
                                          {{0, 0, 20}},
                                          {{0, 0, 30}},
                                          {{0, 0, 40}},
                                          {{0, 0, 60}},
                                          {{0, 0, 60.5f}}});
        platform::SceneObject& marker = runtime->CreateObject("WayPoint_3_ref", &path.Owner());
        marker.transform.localPosition = c.marker;
        // The vehicle stands nearest to node 0, an index no case expects, so measuring from the
        // vehicle instead of the marker would show.
        NPCPathFollow& vehicle = MakeVehicle("Car", {5, 0, 0}, &path);
        vehicle.wayPointIndex = 2;
        vehicle.startPoint = c.startPoint;
        vehicle.reverse = c.reverse;
        Frames(2);
        EXPECT_TRUE(vehicle.startpointOk) << c.name;
        EXPECT_EQ(vehicle.wayPointIndex, c.expected) << c.name;
    }
}

TEST_F(PathWalk, AMissingStartMarkerIsLoggedAndTheVehicleStaysPut) {
    NPCPath& path = Line();
    NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
    vehicle.startPoint = 2;
    vehicle.autostartPath = true;
    Seconds(1);
    EXPECT_TRUE(platform::Log::Contains("no start marker 'WayPoint_2_ref'"));
    EXPECT_EQ(vehicle.Owner().transform.Position(), platform::Vec3(0, 0, 0));
}

TEST_F(PathWalk, AStaleIndexIsPutBackWithoutMovingThatFrame) {
    NPCPath& path = Line();
    NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
    vehicle.reverse = true;
    vehicle.autostartPath = true;
    Frames(2);
    // The path has indices 0 to 3. Move() is called directly so that exactly one step is seen: it
    // spends that step on putting the index back to 3, the start of a reversed walk, and moves
    // from the next one on.
    vehicle.wayPointIndex = 9;
    const platform::Vec3 before = vehicle.Owner().transform.Position();
    vehicle.Move();
    EXPECT_EQ(vehicle.wayPointIndex, 3);
    EXPECT_EQ(vehicle.Owner().transform.Position(), before);
}

TEST_F(PathWalk, APathFollowsItsChainWhateverTheChildOrder) {
    NPCPath& path = Line();
    // The marker is a child of the path but no node, so the list must still hold 4 entries. Node
    // names count from 1 and indices from 0.
    runtime->CreateObject("WayPoint_1_ref", &path.Owner());
    Frames(1);
    ASSERT_EQ(path.listOfWaypoints.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const WayPoint* node = path.listOfWaypoints[i].Get();
        EXPECT_EQ(node->Owner().name, "Line-w-" + std::to_string(i + 1));
        EXPECT_EQ(node->index, i);
    }
}

TEST_F(PathWalk, ABrokenPathIsLoggedAndItsVehiclesStayPut) {
    struct Case {
        const char* name;
        void (*breakIt)(NPCPath&);
        const char* logged;
    };
    // The first node is looked up by a name built from pathName, so renaming the path alone loses
    // it. In the second case the chain ends after Line-w-2. Both leave the list empty rather than
    // partly filled.
    const Case cases[] = {
        {"no first node", [](NPCPath& p) { p.pathName = "Other"; },
         "has no first node 'Other-w-1'"},
        {"a short chain",
         [](NPCPath& p) {
             p.Owner().Find("Line-w-2")->GetComponent<WayPoint>()->nextWayPoint = nullptr;
         },
         "links 2 of its 4 nodes"},
    };
    for (const Case& c : cases) {
        runtime->NewScene(c.name);
        platform::Log::Clear();
        NPCPath& path = Line();
        c.breakIt(path);
        NPCPathFollow& vehicle = MakeVehicle("Car", {0, 0, 0}, &path);
        vehicle.autostartPath = true;
        Seconds(1);
        EXPECT_TRUE(path.listOfWaypoints.empty()) << c.name;
        EXPECT_TRUE(platform::Log::Contains(c.logged)) << c.name;
        EXPECT_EQ(vehicle.Owner().transform.Position(), platform::Vec3(0, 0, 0)) << c.name;
    }
}

}  // namespace
}  // namespace game::test

// The `autodrive` console command on the test track with a GPS route drawn for the truck, to its
// end or into a checkpoint beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "AutoDriveTrack.h"
#include "game/autodrive/AutoDriveCommand.h"
#include "game/cockpit/DashBoard.h"
#include "game/core/Constants.h"
#include "game/driving/GameController.h"
#include "game/missions/CheckPointController.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "platform/console/Console.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game::test {
namespace {

using platform::Vec3;

class AutoDriveCommandTest : public ::testing::Test {
protected:
    AutoDriveCommandTest() {
        platform::SceneObject& gps = track.runtime.CreateObject("Route Calculator");
        gps.AddComponent<RouteCalculator>();
        const Vec3 road[] = {{0, 0, 20}, {0, 0, 80}, {0, 0, 140}, {-60, 0, 140}};
        for (const Vec3& p : road) {
            platform::SceneObject& child = gps.CreateChild("Waypoint");
            child.transform.localPosition = p;
            waypoints.push_back(&child.AddComponent<Waypoint>());
        }
        for (std::size_t i = 0; i + 1 < waypoints.size(); ++i)
            waypoints[i]->next = waypoints[i + 1];
        track.Frame();
        AddAutoDriveCommand(console);
    }

    int Run(const std::string& script) {
        std::istringstream in(script);
        return console.RunScript(in, "test", out);
    }
    bool RequestRoute() {
        return RouteCalculator::RequestRoute(track.TruckPosition(), *waypoints.back());
    }
    float FromDestination() const {
        const Vec3 p = track.TruckPosition(), d = waypoints.back()->GetTransform().Position();
        return std::hypot(p.x - d.x, p.z - d.z);
    }

    CheckPointController& CheckPoint(const char* name, Vec3 at, bool active) {
        platform::SceneObject& point = track.runtime.CreateObject(name);
        point.tag = Constants::TAG_CHECK_POINT;
        point.transform.localPosition = at;
        auto& volume = point.AddComponent<platform::BoxCollider>();
        volume.size = {14, 4, 14};
        volume.center = {0, 2, 0};
        volume.isTrigger = true;
        auto& checkPoint = point.AddComponent<CheckPointController>();
        point.SetActive(active);
        return checkPoint;
    }

    AutoDriveTrack track;
    std::vector<Waypoint*> waypoints;
    platform::Console console{track.runtime, platform::ConsoleHost{[this] { track.Frame(); }}};
    std::ostringstream out;
};

TEST_F(AutoDriveCommandTest, DrivesTheRouteToItsDestinationAndStops) {
    ASSERT_TRUE(RequestRoute());
    EXPECT_EQ(Run("autodrive 120\nexpect VehiclePlayerInput.throttle == 0\n"), 0) << out.str();
    EXPECT_LE(FromDestination(), kAutoDriveArrivalRadius);
    EXPECT_LT(track.truck->speed, 1.0f);
    EXPECT_NE(out.str().find("autodrive: stopped at"), std::string::npos);
}

TEST_F(AutoDriveCommandTest, FailsTheScriptWhenTimeRunsOutOrThereIsNoRoute) {
    const long frame = platform::Time::FrameCount();
    EXPECT_EQ(Run("autodrive 10\n"), 1) << "no route yet";
    EXPECT_NE(out.str().find("no GPS route"), std::string::npos) << out.str();
    EXPECT_EQ(platform::Time::FrameCount(), frame) << "waited although no route was asked for";
    ASSERT_TRUE(RequestRoute());
    EXPECT_EQ(Run("autodrive 2\n"), 1);
    EXPECT_NE(out.str().find("not arrived within 2 s"), std::string::npos) << out.str();
    EXPECT_GT(FromDestination(), kAutoDriveArrivalRadius);
}

// The farthest the truck got along the road, seen every frame.
class FarthestAlong : public platform::Behaviour {
public:
    void Update() override { farthest = std::max(farthest, truck->GetTransform().Position().z); }
    const platform::VehicleController* truck = nullptr;
    float farthest = -INFINITY;
};

struct CheckPointCase {
    const char* name;
    bool gaugeReadsTheTruck;
    int status;
    const char* says;
};

class CheckPointDrive : public AutoDriveCommandTest,
                        public ::testing::WithParamInterface<CheckPointCase> {
protected:
    // The dashboard reads the drive's truck.
    CheckPointDrive() { DriveState::truck = track.truck; }
};

// A pick-up volume over the road halfway along the route, off its centre, and an inactive delivery
// at the route's end: the bot stops in the pick-up rather than driving on, and the command waits
// for the checkpoint's own report, which a stuck speed gauge never gives.
TEST_P(CheckPointDrive, StopsInsideTheActiveCheckPointAndWaitsForItsReport) {
    const CheckPointCase& c = GetParam();
    const Vec3 volume{3, 0, 100};
    CheckPointController& pickUp = CheckPoint("PickUp", volume, true);
    CheckPoint("Delivery", waypoints.back()->GetTransform().Position(), false);
    if (c.gaugeReadsTheTruck) track.runtime.CreateObject("Gauge").AddComponent<DashBoard>();
    DashBoard::speedoMeterVelo = 5.0f;
    auto& along = track.runtime.CreateObject("Along").AddComponent<FarthestAlong>();
    along.truck = track.truck;
    ASSERT_TRUE(RequestRoute());

    EXPECT_EQ(Run("autodrive 60\n"), c.status) << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    EXPECT_EQ(pickUp.stopsReported, c.gaugeReadsTheTruck ? 1 : 0);
    const Vec3 at = track.TruckPosition();
    EXPECT_LT(std::abs(at.x - volume.x), 7.0f) << at.x;
    EXPECT_LT(std::abs(at.z - volume.z), 7.0f) << at.z;
    EXPECT_LT(along.farthest, volume.z + 10.0f) << "drove on towards the route's end";
}

INSTANTIATE_TEST_SUITE_P(Gauges, CheckPointDrive,
                         ::testing::Values(CheckPointCase{"working", true, 0, "stopped at"},
                                           CheckPointCase{"stuck", false, 1,
                                                          "PickUp reported no stop within 60 s"}),
                         [](const ::testing::TestParamInfo<CheckPointCase>& each) {
                             return std::string(each.param.name);
                         });

struct PendingRouteCase {
    const char* name;
    const char* script;
    int status;
    const char* says;
};

// A pick-up that has just switched on asks for its route only after a delay: the command waits for
// the route within its time limit, and gives up at the limit when the route is not drawn by then.
class PendingRoute : public AutoDriveCommandTest,
                     public ::testing::WithParamInterface<PendingRouteCase> {
protected:
    PendingRoute() {
        platform::SceneObject& holder = track.runtime.CreateObject("Controller");
        holder.SetActive(false);  // only its route request is wanted, not its scene set-up
        // What waking makes of it (the records the checkpoints reach it by), without the start.
        holder.AddComponent<GameController>().Awake();
        GameController::carControllerV3 = track.truck;
        track.runtime.CreateObject("Gauge").AddComponent<DashBoard>();
    }
    ~PendingRoute() override { GameController::carControllerV3 = nullptr; }
};

TEST_P(PendingRoute, WaitsForTheRouteTheCheckPointAsksFor) {
    const PendingRouteCase& c = GetParam();
    CheckPoint("PickUp", {3, 0, 100}, true);
    ASSERT_TRUE(CurrentRoute().empty());
    EXPECT_EQ(Run(c.script), c.status) << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Limits, PendingRoute,
                         ::testing::Values(PendingRouteCase{"long_enough", "autodrive 60\n", 0,
                                                            "stopped at"},
                                           PendingRouteCase{"shorter_than_the_delay",
                                                            "autodrive 3\n", 1, "no GPS route"}),
                         [](const ::testing::TestParamInfo<PendingRouteCase>& each) {
                             return std::string(each.param.name);
                         });

TEST_F(AutoDriveCommandTest, RefusesABadTimeLimit) {
    for (const char* line : {"autodrive soon\n", "autodrive -5\n", "autodrive 5 6\n"}) {
        EXPECT_EQ(Run(line), 2) << line;
    }
}

}  // namespace
}  // namespace game::test

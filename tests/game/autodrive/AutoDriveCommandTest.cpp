// The `autodrive` console command on the test track with a GPS route drawn for the truck.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "AutoDriveTrack.h"
#include "game/autodrive/AutoDriveCommand.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "platform/console/Console.h"
#include "platform/core/SceneObject.h"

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
    EXPECT_EQ(Run("autodrive 10\n"), 1) << "no route yet";
    EXPECT_NE(out.str().find("no GPS route"), std::string::npos) << out.str();
    ASSERT_TRUE(RequestRoute());
    EXPECT_EQ(Run("autodrive 2\n"), 1);
    EXPECT_NE(out.str().find("not arrived within 2 s"), std::string::npos) << out.str();
    EXPECT_GT(FromDestination(), kAutoDriveArrivalRadius);
}

TEST_F(AutoDriveCommandTest, RefusesABadTimeLimit) {
    for (const char* line : {"autodrive soon\n", "autodrive -5\n", "autodrive 5 6\n"}) {
        EXPECT_EQ(Run(line), 2) << line;
    }
}

}  // namespace
}  // namespace game::test

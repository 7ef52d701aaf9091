// The minimap camera's carrier follows the truck at a fixed height, turning with its heading
// but never pitching or rolling with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "TruckStandIn.h"
#include "game/navigation/MapCameraController.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

using platform::Vec3;

class MapCamera : public testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("Drive");
        truck = &runtime.CreateObject("Truck");
        carrier = &runtime.CreateObject("Map Camera");
        carrier->AddComponent<MapCameraController>();
        stand.Set(truck);
    }
    // Enough real time for at least one physics step.
    void Step() { runtime.Tick(0.03); }

    platform::Runtime runtime;
    platform::SceneObject* truck = nullptr;
    platform::SceneObject* carrier = nullptr;
    TruckStandIn stand{nullptr};
};

struct HeadingCase {
    std::string name;
    Vec3 truckEuler;   // degrees: pitch, yaw, roll
    Vec3 cameraEuler;  // what the carrier should show
};

class Headings : public MapCamera, public testing::WithParamInterface<HeadingCase> {};

TEST_P(Headings, KeepsOnlyTheTurnAboutTheVerticalAxis) {
    const HeadingCase& c = GetParam();
    truck->transform.SetPositionAndRotation(Vec3(120, 35, -60),
                                            platform::QuatFromEulerDegrees(c.truckEuler));
    Step();

    EXPECT_TRUE(Near(carrier->transform.Position(), Vec3(120, MapCameraController::kHeight, -60)));
    const Vec3 expectedForward = platform::QuatFromEulerDegrees(c.cameraEuler) * Vec3(0, 0, 1);
    EXPECT_TRUE(Near(carrier->transform.Forward(), expectedForward));
    EXPECT_TRUE(Near(carrier->transform.Up(), Vec3(0, 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Trucks, Headings,
    testing::Values(HeadingCase{"Level", {0, 0, 0}, {0, 0, 0}},
                    HeadingCase{"TurnedRightOnASlope", {10, 90, 0}, {0, 90, 0}},
                    HeadingCase{"TurnedLeftAndLeaning", {0, -45, 15}, {0, -45, 0}},
                    HeadingCase{"HeadingSouthUphill", {-20, 180, 0}, {0, 180, 0}}),
    CaseName());

TEST_F(MapCamera, FollowsTheTruckEveryStep) {
    truck->transform.localPosition = Vec3(10, 0, 10);
    Step();
    truck->transform.localPosition = Vec3(50, 2, -30);
    Step();
    EXPECT_TRUE(Near(carrier->transform.Position(), Vec3(50, MapCameraController::kHeight, -30)));
}

TEST_F(MapCamera, StaysWhereItIsWithoutATruck) {
    carrier->transform.localPosition = Vec3(1, 2, 3);
    carrier->transform.SetLocalEulerAngles(Vec3(0, 30, 0));
    stand.Set(nullptr);
    Step();
    EXPECT_TRUE(Near(carrier->transform.Position(), Vec3(1, 2, 3)));
    EXPECT_TRUE(Near(carrier->transform.EulerAngles(), Vec3(0, 30, 0)));
}

TEST(MapCameraHeading, ATruckOnItsRoofFacesNorthInsteadOfNowhere) {
    // Built from angles the quaternion keeps a rounding error of heading; exactly it has none.
    for (const platform::Quat& onRoof :
         {platform::QuatFromEulerDegrees(Vec3(180, 0, 0)), platform::Quat(0, 1, 0, 0)}) {
        const platform::Quat heading = MapCameraController::Heading(onRoof);
        EXPECT_TRUE(Near(heading * Vec3(0, 0, 1), Vec3(0, 0, 1)));
    }
}

}  // namespace
}  // namespace game

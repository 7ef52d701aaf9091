// Which vehicles take the player's input, and the tilt term of tilt steering.
#include <gtest/gtest.h>

#include "TestTrack.h"
#include "platform/vehicle/VehicleInputSettings.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace platform::test {
namespace {

using VehicleInput = TestTrack;

// Drives the placed truck through the shared player input and reads back what its controller took.
// The input and its settings are static state, which the fixture's SetUp resets, so a test changes
// only the values it needs.
TEST_F(VehicleInput, OnlyPlayerDrivenVehiclesCopyThePlayersInput) {
    struct Case {
        bool canControl, externalController, copies;
    };
    VehicleController& truck = PlaceTruck(kStraightStart);
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        truck.canControl = c.canControl;
        truck.externalController = c.externalController;
        // Cleared for each case, or the 0.8 copied in the first one could linger and fail the two
        // that must not copy.
        truck.throttleInput = truck.steerInput = 0;
        VehiclePlayerInput::throttle = 0.8f;
        VehiclePlayerInput::steer = -0.5f;
        RunFor(0.1f);
        EXPECT_EQ(truck.throttleInput, c.copies ? 0.8f : 0.0f)
            << c.canControl << c.externalController;
        EXPECT_EQ(truck.steerInput, c.copies ? -0.5f : 0.0f)
            << c.canControl << c.externalController;
    }
}

TEST_F(VehicleInput, TiltSteeringAddsSidewaysAccelerationTimesSensitivity) {
    VehicleController& truck = PlaceTruck(kStraightStart);
    runtime_.InputNow().acceleration = {0.2f, 0, -1};
    VehiclePlayerInput::steer = 0.1f;
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(truck.steerInput, 0.1f);  // wheel mode ignores the tilt
    VehicleInputSettings::steeringSource = SteeringSource::Tilt;
    RunFor(0.1f);
    // The tilt adds to the steering input: 0.1 + 0.2 * 2 = 0.5, with 2 as the sensitivity.
    EXPECT_FLOAT_EQ(truck.steerInput, 0.1f + 0.2f * 2);
}

}  // namespace
}  // namespace platform::test

// The drive's shared values: one copy behind every name the subsystems use, and a truck that
// reads as none once it is gone.
#include <gtest/gtest.h>

#include "game/cockpit/DashBoard.h"
#include "game/driving/GameController.h"
#include "game/missions/MissionController.h"
#include "game/truck/FuelController.h"
#include "platform/core/Runtime.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// Checks that DashBoard, FuelController and MissionController write to the same storage that
// DriveState reads, and that the shared truck reference turns null when its object is destroyed.
TEST(DriveState, TheSubsystemsNamesReadAndWriteTheOneCopy) {
    DashBoard::speedoMeterVelo = 42.0f;
    DashBoard::currentSpeedLimit = 60.0f;
    FuelController::truckLoaded = true;
    MissionController::missionId = "JOB_TEST";
    EXPECT_EQ(DriveState::speed, 42.0f);
    EXPECT_EQ(DriveState::speedLimit, 60.0f);
    EXPECT_TRUE(DriveState::truckLoaded);
    EXPECT_EQ(DriveState::jobId, "JOB_TEST");
    // These values are static and outlive the test, so they are put back by hand; otherwise a
    // later test in the same process would start with a speed of 42 and a loaded truck.
    DriveState::speed = 0.0f;
    DriveState::speedLimit = 70.0f;
    DriveState::truckLoaded = false;
    DriveState::jobId.clear();
}

TEST(DriveState, TheTruckIsNoneOnceItsObjectIsGone) {
    platform::Runtime runtime;
    platform::SceneObject& truck = runtime.CreateObject("Pelkan");
    GameController::carControllerV3 = &truck.AddComponent<platform::VehicleController>();
    EXPECT_EQ(DriveState::TruckObject(), &truck);
    EXPECT_EQ(GameController::GetVehicle(), &truck);
    runtime.Destroy(truck);
    // No frame is ticked here, so the pending destroy is carried out by hand before the reference
    // is read again.
    runtime.FlushDestroys();
    EXPECT_EQ(DriveState::TruckObject(), nullptr);
    EXPECT_FALSE(DriveState::truck);
}

}  // namespace
}  // namespace game

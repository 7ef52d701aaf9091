// A runtime with a stand-in driving scene that records what the fuel pieces ask of it, and a
// player's truck of three tagged colliders.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/core/VehicleType.h"
#include "game/drive/DriveScene.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {

class RecordingDriveScene : public DriveScene {
public:
    VehicleType drivenTruck = VehicleType::brunex;
    std::vector<bool> refuelButton;  // every ShowRefuelDialog, in order
    int outOfGasCalls = 0;

    void CauculateRoute(platform::Ref<Waypoint>) override {}
    void ShowPanelJobCompleted() override {}
    MissionController* SceneMissions() const override { return nullptr; }
    void ShowRefuelDialog(bool show) override { refuelButton.push_back(show); }
    void OnOutOfGas() override { ++outOfGasCalls; }
    VehicleType DrivenTruckModel() const override { return drivenTruck; }
};

class FuelScene : public ::testing::Test {
protected:
    FuelScene();
    ~FuelScene() override;

    // A kinematic truck at x = `x`, its three colliders one behind the other along x; it is the
    // player's when `player`.
    platform::SceneObject& Truck(float x, bool player = true);
    // Moves `who` along x in half-metre steps, one frame each.
    void DriveTo(platform::SceneObject& who, float toX);
    // Frames of 1/60 s covering `seconds` of real time.
    void Run(double seconds);

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    RecordingDriveScene* scene = nullptr;
};

}  // namespace game

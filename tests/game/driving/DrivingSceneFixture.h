// A small driving scene built in code: one job with its spawn point and checkpoints, the HUD
// panels as plain objects, a truck catalogue and the scene's controller.
#pragma once

#include <gtest/gtest.h>

#include "game/cockpit/VehicleCameraController.h"
#include "game/core/VehicleType.h"
#include "game/driving/GameController.h"
#include "game/missions/MissionController.h"
#include "game/truck/GasPumpController.h"
#include "game/truck/PanelSpeedingTicketController.h"
#include "game/ui/MessageDialog.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {

class DrivingSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* kJobId = "JOB_BRUNEX_PORT";

    DrivingSceneFixture();
    ~DrivingSceneFixture() override;

    // A fresh scene, settings store and profile, for the next case of a table.
    void NewDrive();
    // The profile the scene starts from; call before Build.
    void SetProfile(VehicleType selected, int cash, std::string missionId = kJobId);
    // Builds the scene and runs its first frame, so the controller has started.
    GameController& Build();
    void Frames(int count);
    platform::SceneObject& Object(const char* name) const;
    // The open message dialog, or null.
    MessageDialog* Dialog() const;
    // Runs frames until the fader has finished its fade; false when it never did.
    bool FadeToEnd(int maxFrames = 600);
    bool Shown(const char* name) const { return Object(name).ActiveSelf(); }

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    GameController* controller = nullptr;
    MissionController* missions = nullptr;
    GasPumpController* gasPump = nullptr;
    // Set before Build: the trailer the job names, and whether the scene has a camera rig.
    std::string jobTrailer;
    bool withCameraRig = false;
    VehicleCameraController* cameraRig = nullptr;
};

}  // namespace game

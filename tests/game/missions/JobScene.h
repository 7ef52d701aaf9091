// A small driving scene for the job tests: one job in the scene's list, a stand-in for the
// driving-scene controller, the player's truck with its cargo list, and the texts in English.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/VehicleType.h"
#include "game/driving/GameController.h"
#include "game/missions/MissionController.h"
#include "game/missions/TruckCargoController.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {

class JobScene : public ::testing::Test {
protected:
    static constexpr const char* kJobId = "JOB_BRUNEX_PORT";

    JobScene();
    ~JobScene() override;

    // A fresh scene, store and profile, for the next case of a table.
    void NewScene();
    // The scene's job list holding kJobId and the controller stand-in that shows the summary.
    MissionController& Missions(int reward = 2000, VehicleType madeFor = VehicleType::brunex);
    // The player's truck, an object named `name` with a box body; its cargo list offers
    // another job first, then kJobId with this penalty share unless there is none. Both
    // entries switch `truckLoad` on at the pick-up.
    platform::SceneObject& Truck(const std::string& name, std::optional<float> penaltyShare);
    void Frames(int count);
    // Stands in for the job list's text file entry of kJobId.
    void AddText(std::string key, std::string text);

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    MissionController* missions = nullptr;
    GameController* controller = nullptr;
    TruckCargoController* cargo = nullptr;
    platform::SceneObject* panelJobCompleted = nullptr;
    // The truck's own cargo object.
    platform::SceneObject* truckLoad = nullptr;
};

}  // namespace game

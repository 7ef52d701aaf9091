// The driving scene's job list panel and job flow: shows the current job, runs its steps,
// and pays it at the delivery stop.
#pragma once

#include <string>

#include "MissionsPack.h"
#include "game/core/VehicleType.h"
#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class MissionController : public platform::Behaviour {
public:
    // The id of the job running now.
    static constexpr std::string& missionId = DriveState::jobId;

    platform::Ref<platform::SceneObject> imageJobCompleted;
    platform::Ref<platform::Text> textTruckName;
    platform::Ref<platform::Text> textIdialTruckName;
    platform::Ref<platform::Text> textJobDescription;
    platform::Ref<platform::Text> textJobCompleted;
    MissionsPack missionPack;
    // The truck the shown job needs: the selected one when it may take the job.
    VehicleType compatibleVehicleType = VehicleType::none;
    // The running job has been paid.
    bool missionCompleted = false;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;

    // Switches off every active checkpoint, then starts the job again.
    void Setup();
    // Makes the profile's job the current one, applies its start step and empties the
    // truck; a profile naming no job of this scene starts no scene step.
    void StartMission();
    // The pick-up stop of the current job.
    void FirstCHeckPoint();
    // The delivery stop: pays the current job once per start and shows the summary.
    void FinishMission();
    // The player's truck offers a job with this id.
    bool IsCompatibleToTheTruck(const std::string& id) const;
    // Fills the panel with the selected truck and the current job.
    void UpdateMessageBox();
    void OnButtonBackClicked();
};

}  // namespace game

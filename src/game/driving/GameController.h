// The one controller of the driving scene: places the chosen truck (and the job's trailer) at the
// job's spawn point, watches the speed for tickets, owns the HUD panels and their buttons, and
// leaves the scene for the store or the workshop.
#pragma once

#include <string_view>

#include "game/core/VehicleType.h"
#include "game/drive/DriveScene.h"
#include "game/drive/DriveState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
class Text;
class VehicleController;
}  // namespace platform

namespace game {

class GasPumpController;
class MissionController;
struct Mission;
class PanelSpeedingTicketController;
class SteeringWheel;
class VehicleCameraController;
class Waypoint;

class GameController : public DriveScene {
public:
    // Seconds of absence after which a resumed app goes back to the store.
    static constexpr double kAbsenceLimitSeconds = 60.0;

    static platform::Ref<GameController> Instance;

    platform::Ref<Waypoint> currentWaypoint;
    platform::Ref<platform::Text> textTotalDistance;
    platform::Ref<platform::SceneObject> buttonRefuel;
    platform::Ref<platform::SceneObject> canvasOutOfGas;
    platform::Ref<GasPumpController> panelGasPump;
    platform::Ref<platform::SceneObject> panelJobList;
    platform::Ref<platform::SceneObject> panelHud;
    platform::Ref<platform::SceneObject> panelJobCompleted;
    platform::Ref<PanelSpeedingTicketController> panelSpeedingTicketController;
    platform::Ref<platform::SceneObject> panelOverSpeedAlert;
    platform::Ref<platform::SceneObject> steeringWheel;
    platform::Ref<platform::SceneObject> pivotDirectionalLight;
    platform::Ref<platform::SceneObject> canvasTutorial;
    platform::Ref<SteeringWheel> steeringWheelController;
    platform::Ref<MissionController> missionController;
    platform::Ref<VehicleCameraController> vehicleCameraController;
    // The player's truck as the vehicle physics simulates it; outlives the scene as none.
    static constexpr platform::Ref<platform::VehicleController>& carControllerV3 =
        DriveState::truck;
    VehicleType lastSelectedVehicleType = VehicleType::none;
    platform::Ref<platform::SceneObject> selectedVehicle;
    // The job's trailer behind the truck; outlives the scene as none.
    static constexpr platform::Ref<platform::SceneObject>& trailer = DriveState::trailer;
    bool outOfGasExecuted = false;
    platform::Time::LocalClock::time_point dateTimePause =
        platform::Time::LocalClock::time_point::min();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    // The player's truck, or null when there is none (yet, or any more).
    static platform::SceneObject* GetVehicle();
    // The truck model placed for a stored selection: below the range the first model, above
    // it (no truck chosen yet, or none) the last.
    static VehicleType TruckModelFor(VehicleType selected);

    // ---- called by other systems
    // Remembers the destination and asks the GPS for the route from the truck; nothing
    // without a truck.
    void CauculateRoute(platform::Ref<Waypoint> waypointEnd) override;
    void ShowPanelJobCompleted() override;
    MissionController* SceneMissions() const override;
    void ShowRefuelDialog(bool show) override;
    void OnOutOfGas() override;
    VehicleType DrivenTruckModel() const override { return lastSelectedVehicleType; }
    void ShowSpeedingTicketAlert();
    void GiveSpeedingTicket();
    void OnRefuelCompleted();
    // Writes the length of the route last drawn on the HUD label.
    void UpdateTraveledDistance();
    void ShowPanelJobList();

    // ---- button handlers
    void OnButtonGoToJobListClicked();
    void OnButtonCloseJobListClicked();
    void OnButtonCloseResumeJobClicked();
    void OnButtonGetTheJobClicked();
    void OnButtonGoToStoreClicked();
    void OnButtonWorkshopClicked();
    void OnButtonRefuelClicked();
    void OnPanelOverSpeedAlertClicked();
    void OnButtonClosePanelOverSpeedTicket();

private:
    void ApplyControlType();
    void ShowSpeedLimitInForce();
    void PlaceTruck();
    Mission* JobForTheDrive(VehicleType truck);
    void ChangeTruck(VehicleType truck);
    void AskToLeave(const char* messageKey, std::string_view sceneName);
    void HoldJobListPaused();
    platform::Routine PauseAfterDialog();
    void SetTruckHeld(bool held) const;
};

}  // namespace game

// The checkpoint's route request, its volume's truck watch and the stop report.
#include "CheckPointController.h"

#include <cmath>

#include "CheckpointNotice.h"
#include "MissionController.h"
#include "TruckCargoController.h"
#include "game/drive/DriveScene.h"
#include "game/drive/DriveState.h"
#include "game/drive/TruckVisit.h"
#include "game/navigation/RouteCalculator.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {

// The player's truck by its body, not by the tag: a trailer carries the truck's tag too, and
// parked in the volume behind a truck that overshot it, it must not make the stop.
bool IsTruck(const platform::Collider& other) { return TruckVisit::IsPlayerTruck(other); }

void ShowSign(const platform::Ref<platform::SceneObject>& sign, bool shown) {
    if (sign) sign->SetActive(shown);
}

}  // namespace

void CheckPointController::OnEnable() { Invoke("CalculateRoute", kRouteDelay); }

// A visit cut short by switching off must not come back as a stop when the checkpoint is
// switched on again with the truck elsewhere.
void CheckPointController::OnDisable() {
    CancelInvoke("TruckEnterActiveArea");
    truckOnActiveArea = false;
    ShowSign(panelStopHere, false);
}

void CheckPointController::OnTriggerEnter(platform::Collider& other) {
    if (IsTruck(other)) Invoke("TruckEnterActiveArea", kAreaDelay);
}

void CheckPointController::OnTriggerExit(platform::Collider& other) {
    if (IsTruck(other)) Invoke("TruckExitActiveArea", kAreaDelay);
}

void CheckPointController::FixedUpdate() {
    if (!truckOnActiveArea || !(std::abs(DriveState::speed) < kStopSpeed)) return;
    // One stop is reported once; the truck must leave and come back for another.
    truckOnActiveArea = false;
    ++stopsReported;
    ReportStop();
}

void CheckPointController::ReportStop() const {
    platform::SceneObject* truck = DriveState::TruckObject();
    TruckCargoController* cargo = truck ? truck->GetComponent<TruckCargoController>() : nullptr;
    DriveScene* scene = DriveScene::Current();
    MissionController* missions = scene ? scene->SceneMissions() : nullptr;
    const std::string& job = MissionController::missionId;
    // The truck's own objects change before the scene's objects of the job.
    CheckpointNotice::ShowFor(checkPointType);
    if (checkPointType == CheckPointType::start) {
        if (cargo) cargo->OnFirstCheckPoint(job);
        if (missions) missions->FirstCHeckPoint();
    } else {
        if (cargo) cargo->OnLastCheckPoint(job);
        if (missions) missions->FinishMission();
    }
}

void CheckPointController::CalculateRoute() {
    // A checkpoint placed from outside the city's prefab cannot name its waypoints; the road
    // point nearest to the volume serves it.
    if (!waypoint) waypoint = RouteCalculator::GetNearestWaypoint(GetTransform().Position(), {});
    if (DriveScene* scene = DriveScene::Current()) scene->CauculateRoute(waypoint);
}

void CheckPointController::TruckEnterActiveArea() {
    truckOnActiveArea = true;
    ShowSign(panelStopHere, true);
}

void CheckPointController::TruckExitActiveArea() {
    truckOnActiveArea = false;
    ShowSign(panelStopHere, false);
}

LONGHAUL_REGISTER_TYPE(CheckPointController) {
    type.Base<platform::Behaviour>()
        .Field("panelStopHere", &CheckPointController::panelStopHere)
        .Field("checkPointType", &CheckPointController::checkPointType)
        .Field("waypoint", &CheckPointController::waypoint)
        .Field("truckOnActiveArea", &CheckPointController::truckOnActiveArea)
        .Field("stopsReported", &CheckPointController::stopsReported)
        .Operation("CalculateRoute", &CheckPointController::CalculateRoute)
        .Operation("TruckEnterActiveArea", &CheckPointController::TruckEnterActiveArea)
        .Operation("TruckExitActiveArea", &CheckPointController::TruckExitActiveArea);
}

}  // namespace game

// Building the small driving scene the job tests share.
#include "JobScene.h"

#include "game/cockpit/DashBoard.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/truck/FuelController.h"
#include "game/ui/GameBoot.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

using platform::SceneObject;

JobScene::JobScene() {
    runtime.SetSettings(&store);
    // Fixed language and culture keep checks on texts and formatted numbers independent of the
    // machine's own settings.
    LocalizationManager::SetLanguageOverride("en");
    platform::CultureFormat::SetCultureOverride("en-US");
    NewScene();
}

JobScene::~JobScene() {
    // The job's scene is replaced first, so the profile and the overrides are reset only once its
    // objects are no longer in use.
    runtime.NewScene("Empty");
    UserProfile::ResetForTests();
    LocalizationManager::SetLanguageOverride("");
    platform::CultureFormat::SetCultureOverride("");
}

void JobScene::NewScene() {
    runtime.NewScene(std::string(Constants::SCENE_GAME_PLAY));
    // One physics step per 60 Hz frame.
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    // Emptied before the profile is reset and used again, so nothing saved earlier is there for it
    // to find.
    store.DeleteAll();
    UserProfile::ResetForTests();
    UserProfile::GetInstance().lastMissionId = kJobId;
    UserProfile::GetInstance().availableCache = 0;
    DashBoard::speedoMeterVelo = 0.0f;
    FuelController::truckLoaded = false;
    MissionController::missionId.clear();
    GameBoot::EnsureWholeRunObjects(runtime);
    // These pointed into the scene just replaced. Missions() and Truck() set them again, so a test
    // calls those after each NewScene().
    missions = nullptr;
    controller = nullptr;
    cargo = nullptr;
}

// The job under test is the second entry, behind one with another id, so code that simply took the
// first entry would be caught.
MissionController& JobScene::Missions(int reward, VehicleType madeFor) {
    panelJobCompleted = &runtime.CreateObject("panelJobCompleted");
    panelJobCompleted->SetActive(false);
    SceneObject& jobList = runtime.CreateObject("panelJobList");
    missions = &jobList.AddComponent<MissionController>();
    Mission other;
    other.missionId = "JOB_SENLOW_MARKET";
    Mission job;
    job.missionId = kJobId;
    job.reward = reward;
    job.compatibleTruckType = madeFor;
    missions->missionPack.listOfMissions = {other, job};

    // Kept inactive so it places no truck of its own: only its panels and job link are used.
    SceneObject& host = runtime.CreateObject("GameController");
    host.SetActive(false);
    controller = &host.AddComponent<GameController>();
    // The links are set before Awake() is called by hand below, so they are in place for whatever
    // it records.
    controller->panelJobCompleted = panelJobCompleted;
    controller->missionController = missions;
    // What waking makes of it (the records the subsystems reach it by), without the start.
    controller->Awake();
    return *missions;
}

// Without a penaltyShare the truck has no entry for this job. With 0.25 the job's entry carries
// 0.25 behind another's 0.9, so a mix-up shows in the sum. A second call points truckLoad, cargo
// and carControllerV3 at the new truck.
SceneObject& JobScene::Truck(const std::string& name, std::optional<float> penaltyShare) {
    SceneObject& truck = runtime.CreateObject(name);
    truck.tag = Constants::TAG_TRUCK;
    auto& body = truck.AddComponent<platform::RigidBody>();
    // Kinematic and without gravity, so the truck stays where a test places it.
    body.isKinematic = true;
    body.useGravity = false;
    SceneObject& chassis = runtime.CreateObject("Chassis");
    chassis.SetParent(&truck);
    chassis.tag = Constants::TAG_TRUCK;
    chassis.AddComponent<platform::BoxCollider>().size = {2, 2, 6};
    auto& vehicle = truck.AddComponent<platform::VehicleController>();
    vehicle.canControl = false;
    GameController::carControllerV3 = &vehicle;

    truckLoad = &runtime.CreateObject("TruckLoad");
    truckLoad->SetActive(false);
    cargo = &truck.AddComponent<TruckCargoController>();
    // Another job's entry with the same load and a share of its own, ahead of this job's.
    Mission other;
    other.missionId = "JOB_SENLOW_MARKET";
    other.wrongTruckPenalty = 0.9f;
    other.onFirstCheckPoint.listOfObjectsToActivate = {truckLoad};
    cargo->listOfMissions.push_back(other);
    if (penaltyShare) {
        // Copied from the other entry, so both switch on the same truckLoad and differ only in id
        // and share.
        Mission job = other;
        job.missionId = kJobId;
        job.wrongTruckPenalty = *penaltyShare;
        cargo->listOfMissions.push_back(job);
    }
    return truck;
}

// A tick is 1/60 s of real time but one physics step of game time, so 1100 frames make 22 s of
// game time, not 18.
void JobScene::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(1.0 / 60.0);
}

// Does nothing while there is no LocalizationManager. The text goes to the end of the list, with
// no check for a key already there.
void JobScene::AddText(std::string key, std::string text) {
    if (LocalizationManager* manager = LocalizationManager::instance.Get()) {
        manager->listOfTextNod.list.push_back({std::move(key), std::move(text)});
    }
}

}  // namespace game

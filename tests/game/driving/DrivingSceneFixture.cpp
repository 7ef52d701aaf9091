// Building the small driving scene the controller tests share.
#include "DrivingSceneFixture.h"

#include "game/cockpit/DashBoard.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/truck/FuelController.h"
#include "game/ui/GameBoot.h"
#include "game/ui/ScreenFader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/core/Time.h"

namespace game {

using platform::SceneObject;

namespace {

// Objects the controller shows and hides, named as its fields.
constexpr const char* kPanels[] = {"buttonRefuel",  "canvasOutOfGas",        "panelJobList",
                                   "panelHud",      "panelJobCompleted",     "panelOverSpeedAlert",
                                   "steeringWheel", "pivotDirectionalLight", "canvasTutorial"};

}  // namespace

// Puts the static state that tests share into a known condition, then creates the empty scene and
// the objects that live for the whole run. Those survive a later NewScene, which is why NewDrive
// does not create them again.
DrivingSceneFixture::DrivingSceneFixture() {
    runtime.SetSettings(&store);
    UserProfile::ResetForTests();
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    // The opposite of what the scene's start sets, so the start shows.
    platform::AudioSettings::volume = 0.0f;
    platform::AudioSettings::pause = true;
    DashBoard::speedoMeterVelo = 0.0f;
    DashBoard::currentSpeedLimit = 70.0f;
    // The value counts what has been used: 0 is a full tank and 100 an empty one.
    FuelController::currentGasTankState = 100.0f;
    runtime.NewScene(std::string(Constants::SCENE_GAME_PLAY));
    // The fader, the texts and the packaged truck catalogue.
    GameBoot::EnsureWholeRunObjects(runtime);
    SetProfile(VehicleType::brunex, 1000);
}

// Undoes the static settings that would reach the next test. The body runs before the members are
// destroyed, so the profile is reset while the store and the runtime still exist.
DrivingSceneFixture::~DrivingSceneFixture() {
    platform::AudioSettings::volume = 1.0f;
    platform::AudioSettings::pause = false;
    UserProfile::ResetForTests();
}

// Call SetProfile after this, not before, since the profile is reset here. The controller,
// missions and gasPump pointers belong to the old scene and are not valid again until Build has
// run. Time scale, audio and fuel keep the values the last case left.
void DrivingSceneFixture::NewDrive() {
    runtime.NewScene(std::string(Constants::SCENE_GAME_PLAY));
    // Cleared before the profile is reset, so a profile loaded afterwards finds nothing saved by
    // the previous case.
    store.DeleteAll();
    UserProfile::ResetForTests();
}

// Changes the profile in memory only; nothing is written to the settings store here.
void DrivingSceneFixture::SetProfile(VehicleType selected, int cash, std::string missionId) {
    UserProfile& profile = UserProfile::GetInstance();
    profile.lastSelectedVehicle = selected;
    profile.availableCache = cash;
    profile.lastMissionId = std::move(missionId);
}

GameController& DrivingSceneFixture::Build() {
    SceneObject& spawn = runtime.CreateObject("SpawnPoint");
    spawn.transform.SetPositionAndRotation({12, 0.5f, -30},
                                           platform::QuatFromEulerDegrees({0, 90, 0}));
    SceneObject& pickUp = runtime.CreateObject("PickUpCheckPoint");
    pickUp.tag = Constants::TAG_CHECK_POINT;
    // Starts hidden because the job's start is what activates it, through the list filled in
    // below.
    pickUp.SetActive(false);
    // Carries the same tag as the pick-up but is left active and is in no job's activation list.
    SceneObject& stale = runtime.CreateObject("DeliveryCheckPoint");
    stale.tag = Constants::TAG_CHECK_POINT;

    SceneObject& jobList = runtime.CreateObject("JobList");
    missions = &jobList.AddComponent<MissionController>();
    // Comes first in the list under another id, so code that took the first job instead of looking
    // up the profile's id would be noticed.
    Mission decoy;
    decoy.missionId = "JOB_PELKAN_MARKET";
    Mission job;
    job.missionId = kJobId;
    job.reward = 2000;
    job.compatibleTruckType = VehicleType::brunex;
    job.spawnPoint = &spawn;
    job.onMissionStart.listOfObjectsToActivate = {&pickUp};
    job.trailer = jobTrailer;
    // The braces copy both jobs, so every field, including the trailer taken from jobTrailer, has
    // to be set before this line.
    missions->missionPack.listOfMissions = {decoy, job};

    gasPump = &runtime.CreateObject("panelGasPump").AddComponent<GasPumpController>();
    gasPump->Owner().SetActive(false);
    auto& ticket =
        runtime.CreateObject("panelSpeedingTicket").AddComponent<PanelSpeedingTicketController>();
    ticket.Owner().SetActive(false);

    controller = &runtime.CreateObject("GameController").AddComponent<GameController>();
    // The panels must exist before the assignments below, because Object throws for a name it
    // cannot find.
    for (const char* name : kPanels) runtime.CreateObject(name).SetActive(false);
    controller->buttonRefuel = &Object("buttonRefuel");
    controller->canvasOutOfGas = &Object("canvasOutOfGas");
    controller->panelJobList = &Object("panelJobList");
    controller->panelHud = &Object("panelHud");
    controller->panelJobCompleted = &Object("panelJobCompleted");
    controller->panelOverSpeedAlert = &Object("panelOverSpeedAlert");
    controller->steeringWheel = &Object("steeringWheel");
    controller->pivotDirectionalLight = &Object("pivotDirectionalLight");
    controller->canvasTutorial = &Object("canvasTutorial");
    controller->panelGasPump = gasPump;
    controller->panelSpeedingTicketController = &ticket;
    controller->missionController = missions;
    if (withCameraRig) {
        cameraRig = &runtime.CreateObject("Camera Rig").AddComponent<VehicleCameraController>();
        controller->vehicleCameraController = cameraRig;
    }
    // The controller starts in this first frame, so all its references have to be assigned by now.
    Frames(1);
    return *controller;
}

void DrivingSceneFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(1.0 / 60.0);
}

MessageDialog* DrivingSceneFixture::Dialog() const {
    return runtime.FindObjectOfType<MessageDialog>();
}

// Looks at the fader before each frame, so it returns true at once when no fade is running; start
// the fade first if the test is about it. The default of 600 frames is ten seconds of ticks.
bool DrivingSceneFixture::FadeToEnd(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (ScreenFader::instance->action == ScreenFader::Action::idle) return true;
        Frames(1);
    }
    // The loop ends with a frame whose result it has not looked at, so the state is read once
    // more.
    return ScreenFader::instance->action == ScreenFader::Action::idle;
}

SceneObject& DrivingSceneFixture::Object(const char* name) const {
    // Inactive objects too: FindByName only sees active ones.
    SceneObject* found = nullptr;
    runtime.ForEachLiveObject([&](SceneObject& o) {
        // The first match wins, so names looked up this way should be unique in the scene.
        if (!found && o.name == name) found = &o;
    });
    // The function returns a reference and has no null to offer; the exception makes the test fail
    // with the missing name.
    if (!found) throw std::runtime_error(std::string("no object ") + name);
    return *found;
}

}  // namespace game

// The demo's drive: check the scene's job, drive each leg into the checkpoint its route leads to,
// wait on the summary of a paid job, then go back to the workshop for the next one.
#include "AutoDriveDemo.h"

#include <vector>

#include "AutoDriveCommand.h"
#include "AutoDriveDemoMenus.h"
#include "AutoDriveTarget.h"
#include "AutoDriver.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/driving/GameController.h"
#include "game/missions/CheckPointController.h"
#include "game/missions/MissionController.h"
#include "game/navigation/Waypoint.h"
#include "game/ui/LoadScene.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace game {
namespace {

// Jobs the truck takes from the job list without being asked to change trucks.
bool Takes(const MissionController& missions, const Mission& job, VehicleType truck) {
    return job.compatibleTruckType == truck || missions.IsCompatibleToTheTruck(job.missionId);
}

// Returns a pointer into the pack's own list, valid only while that list is unchanged; null when
// no job has the id.
const Mission* FindJob(const MissionsPack& pack, const std::string& id) {
    for (const Mission& job : pack.listOfMissions) {
        if (job.missionId == id) return &job;
    }
    return nullptr;
}

double Now() { return platform::Time::GameTime(); }

}  // namespace

// The object outlives scene loads, so the count of paid jobs carries on from one driving scene to
// the next.
AutoDriveDemo& AutoDriveDemo::Create(platform::Runtime& runtime) {
    platform::SceneObject& object = runtime.CreateObject("AutoDriveDemo");
    runtime.DontDestroyOnLoad(object);
    object.AddComponent<AutoDriveDemoMenus>();
    return object.AddComponent<AutoDriveDemo>();
}

// Goes once round the list from the job after `after`. With five jobs and `after` at index 3 it
// tries 4, 0, 1, 2 and then 3, so the same job comes up again only when no other fits. An empty
// list gives null, as neither loop runs.
const Mission* AutoDriveDemo::NextJob(const MissionController& missions, VehicleType truck,
                                      std::string_view after) {
    const std::vector<Mission>& jobs = missions.missionPack.listOfMissions;
    std::size_t from = jobs.size() - 1;  // so the first step lands on the top of the list
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].missionId == after) from = i;
    }
    for (std::size_t step = 1; step <= jobs.size(); ++step) {
        const Mission& job = jobs[(from + step) % jobs.size()];
        if (Takes(missions, job, truck)) return &job;
    }
    return nullptr;
}

// Each frame goes through the same order: leave if there is no driving scene, take in a new scene,
// notice a paid job, sit out a wait, then act on the phase. A payment is looked for before the
// wait, so a pause for a retry cannot hide it.
void AutoDriveDemo::Update() {
    GameController* game = GameController::Instance.Get();
    if (!game || !game->missionController) {
        StopDriving();
        return;
    }
    // A different GameController means a new driving scene, so everything remembered about the
    // last one is dropped before the job is checked.
    if (game != scene_.Get()) {
        scene_ = game;
        drivenTo_ = nullptr;
        refuelGivenUp_ = false;
        StopDriving();
        phase = AcceptScene(*game) ? AutoDriveDemoPhase::waitingForRoute
                                   : AutoDriveDemoPhase::waitingForScene;
        // Ends a wait carried over from the previous scene, such as the one on the job summary.
        waitUntil_ = 0;
    }
    if (phase == AutoDriveDemoPhase::waitingForScene) return;

    const MissionController& missions = *game->missionController;
    // missionCompleted can stay true for many frames; the phase check makes the job count once.
    // After the demo leaves for the workshop, the return above keeps it from counting again.
    if (missions.missionCompleted && phase != AutoDriveDemoPhase::jobPaid) {
        ++jobsPaid;
        platform::Log::Info("demo: ", MissionController::missionId, " paid, cash ",
                            UserProfile::GetInstance().availableCache, ", jobs paid: ", jobsPaid);
        StopDriving();
        phase = AutoDriveDemoPhase::jobPaid;
        waitUntil_ = Now() + summarySeconds;
        return;
    }
    if (Now() < waitUntil_) return;
    switch (phase) {
        case AutoDriveDemoPhase::waitingForRoute: return StartLeg();
        case AutoDriveDemoPhase::driving: return WatchLeg();
        case AutoDriveDemoPhase::jobPaid: return LeaveForTheWorkshop(*game);
        case AutoDriveDemoPhase::waitingForScene: return;
        case AutoDriveDemoPhase::drivingToStation: return WatchStationLeg();
        case AutoDriveDemoPhase::refuelling: return WatchPump();
    }
}

void AutoDriveDemo::OnDisable() { StopDriving(); }

// True only when the saved job exists, the saved truck is the one in the scene, and that truck may
// take the job. Otherwise it saves a fitting choice, reloads the scene and returns false; the new
// scene's controller then brings Update back here.
bool AutoDriveDemo::AcceptScene(GameController& game) {
    MissionController& missions = *game.missionController;
    UserProfile& profile = UserProfile::GetInstance();
    const VehicleType truck = game.lastSelectedVehicleType;
    const Mission* job = FindJob(missions.missionPack, profile.lastMissionId);
    if (job && profile.lastSelectedVehicle == truck && Takes(missions, *job, truck)) return true;

    const Mission* first = NextJob(missions, truck, {});
    if (!first) {
        platform::Log::Error("demo: the driving scene has no job for the ", EnumName(truck));
        return false;
    }
    // The truck must stand at the job's spawn point, which only the scene's start gives it.
    profile.lastSelectedVehicle = truck;
    profile.lastMissionId = first->missionId;
    // Saved before the scene opens, so the stored profile already holds the new truck and job when
    // the load begins.
    UserProfile::Save();
    platform::Log::Info("demo: the ", EnumName(truck), " takes ", first->missionId);
    LoadScene::OpenScene(Constants::SCENE_GAME_PLAY, true);
    return false;
}

// Tried again each frame in waitingForRoute. Any missing piece, be it waypoint, checkpoint, truck
// or route, returns without changing the phase, so the leg starts on the first frame that has them
// all.
void AutoDriveDemo::StartLeg() {
    const GameController* game = GameController::Instance.Get();
    const Waypoint* destination = game ? game->currentWaypoint.Get() : nullptr;
    // A waypoint already driven to is refused, so the bot does not set off again on an old route
    // before the job names the next destination.
    if (!destination || destination == drivenTo_.Get()) return;
    const platform::Runtime* runtime = platform::Runtime::Current();
    CheckPointController* checkPoint = runtime ? CheckPointOfCurrentRoute(*runtime) : nullptr;
    platform::VehicleController* truck = GameController::carControllerV3.Get();
    const std::vector<platform::Vec3> route = CurrentRoute();
    if (!checkPoint || !truck || route.empty()) return;

    // The bot is added once and used again for later legs; StopDriving releases it but does not
    // remove it.
    if (!driver_) driver_ = &Owner().AddComponent<AutoDriver>();
    const AutoDriveTarget target = TargetFor(route, checkPoint);
    driver_->Drive(truck, target.route, target.point, target.radius);
    checkPoint_ = checkPoint;
    drivenTo_ = checkPoint->waypoint;
    // The checkpoint's count is kept at the start of the leg, and WatchLeg compares against it to
    // tell a new stop from earlier ones.
    stopsBefore_ = checkPoint->stopsReported;
    phase = AutoDriveDemoPhase::driving;
}

void AutoDriveDemo::WatchLeg() {
    // Fuel comes before the checkpoint's state, so a leg can be broken off for the station while
    // it is still under way.
    if (WantsFuel()) return StartStationLeg();
    CheckPointController* checkPoint = checkPoint_.Get();
    // Reported, or switched off by the job: the next leg starts with the next route.
    if (!checkPoint || !checkPoint->IsActiveAndEnabled() ||
        checkPoint->stopsReported > stopsBefore_) {
        StopDriving();
        phase = AutoDriveDemoPhase::waitingForRoute;
        return;
    }
    if (driver_ && driver_->HasFailed()) {
        platform::Log::Warning("demo: the bot gave up (", driver_->failure,
                               "); the route is asked again from where the truck stands");
        StopDriving();
        // Forgetting the waypoint lets StartLeg take the same destination again; without this the
        // retry would be refused as already driven.
        drivenTo_ = nullptr;
        // StopDriving has cleared checkPoint_, so the local pointer is used to ask for the new
        // route. The wait set below gives that route time to be drawn.
        checkPoint->CalculateRoute();
        phase = AutoDriveDemoPhase::waitingForRoute;
        waitUntil_ = Now() + retrySeconds;
    }
}

void AutoDriveDemo::LeaveForTheWorkshop(GameController& game) {
    // As a player would: the summary's button leads to the workshop, whose job list (or the
    // store, once the cash covers another truck) takes the round on.
    platform::Log::Info("demo: back to the workshop after ", MissionController::missionId);
    game.OnButtonCloseResumeJobClicked();
    // Nothing more is done in this scene: Update returns early in this phase until another
    // GameController appears.
    phase = AutoDriveDemoPhase::waitingForScene;
}

// Can be called when nothing is being driven, as Update does when there is no driving scene: a
// missing driver is skipped. The phase is left to the caller.
void AutoDriveDemo::StopDriving() {
    if (AutoDriver* driver = driver_.Get()) driver->Release();
    checkPoint_ = nullptr;
}

LONGHAUL_REGISTER_TYPE(AutoDriveDemo) {
    type.Base<platform::Behaviour>()
        .Field("summarySeconds", &AutoDriveDemo::summarySeconds)
        .Field("retrySeconds", &AutoDriveDemo::retrySeconds)
        .Field("phase", &AutoDriveDemo::phase)
        .Field("jobsPaid", &AutoDriveDemo::jobsPaid);
}

}  // namespace game

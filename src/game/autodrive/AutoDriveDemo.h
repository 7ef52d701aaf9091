// Demo mode: the game plays its own loop. In the driving scene the bot drives the job through the
// player's controls; after the pay it goes back to the workshop, where AutoDriveDemoMenus picks the
// next job or goes to the store to buy the next truck.
#pragma once

#include <string_view>

#include "game/core/VehicleType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Runtime;
}  // namespace platform

namespace game {

class AutoDriver;
class CheckPointController;
class GameController;
class MissionController;
class RefuelController;
class Waypoint;
struct Mission;

enum class AutoDriveDemoPhase {
    waitingForRoute = 0,  // for the route to an active checkpoint
    driving = 1,
    jobPaid = 2,           // the summary is up
    waitingForScene = 3,   // for the driving scene to open (again)
    drivingToStation = 4,  // the tank is low: to the nearest gas station
    refuelling = 5,        // the pump runs
};

class AutoDriveDemo : public platform::Behaviour {
public:
    // Game seconds the job summary stays up before the next job is taken.
    float summarySeconds = 3;
    // Game seconds to wait after the bot gave up before asking the route again.
    float retrySeconds = 2;

    AutoDriveDemoPhase phase = AutoDriveDemoPhase::waitingForRoute;
    int jobsPaid = 0;

    // The demo's object, kept across scene changes, with its driving and its menu halves.
    static AutoDriveDemo& Create(platform::Runtime& runtime);
    // The job after `after` in the scene's list that `truck` takes as it is, wrapping round to
    // `after` itself; from the top of the list when no job has that id; null when the truck
    // takes none.
    static const Mission* NextJob(const MissionController& missions, VehicleType truck,
                                  std::string_view after);

    void Update() override;
    void OnDisable() override;

private:
    // A new visit to the driving scene: true when its job suits the placed truck, else the
    // profile is given one that does and the scene is opened again.
    bool AcceptScene(GameController& game);
    void StartLeg();
    void WatchLeg();
    void LeaveForTheWorkshop(GameController& game);
    void StopDriving();
    // ---- the refuel stop (AutoDriveDemoRefuel.cpp)
    bool WantsFuel() const;
    void StartStationLeg();
    void WatchStationLeg();
    void WatchPump();
    // Back to the job from where the truck stands; `why` is logged when the stop failed.
    void ResumeJob(const char* why);

    platform::Ref<AutoDriver> driver_;
    platform::Ref<GameController> scene_;
    platform::Ref<CheckPointController> checkPoint_;
    // The destination of the route last driven, so the scene is searched only for a new route.
    platform::Ref<Waypoint> drivenTo_;
    platform::Ref<RefuelController> station_;
    bool refuelled_ = false;      // the pump has closed
    bool refuelGivenUp_ = false;  // no stop can be made in this scene: drive on
    int stopsBefore_ = 0;
    double waitUntil_ = 0;  // game time the current pause ends
};

}  // namespace game

// The demo's refuel stop: with less than a quarter of the tank left it leaves the job's road for
// the nearest station, stops in its volume, presses refuel, waits for the pump and drives on.
#include <algorithm>

#include "AutoDriveDemo.h"
#include "AutoDriveRefuel.h"
#include "AutoDriver.h"
#include "game/core/UserProfile.h"
#include "game/driving/GameController.h"
#include "game/missions/CheckPointController.h"
#include "game/truck/FuelController.h"
#include "game/truck/GasPumpController.h"
#include "game/truck/RefuelController.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// Runs the refuel stop as a chain of phases on top of the job. StartStationLeg sends the bot to
// the nearest station, WatchStationLeg waits for the truck to stand there and opens the pump, and
// WatchPump waits for the pump's callback to set refuelled_. ResumeJob is the common way out, on
// success and on failure, and puts the demo back to waiting for a route. A stop is wanted when the
// tank state is above its threshold, not below, and no longer once refuelGivenUp_ is set.
bool AutoDriveDemo::WantsFuel() const {
    return !refuelGivenUp_ && FuelController::currentGasTankState > kDemoRefuelAbove;
}

void AutoDriveDemo::StartStationLeg() {
    const platform::Runtime* runtime = platform::Runtime::Current();
    platform::VehicleController* truck = GameController::carControllerV3.Get();
    // Returning here leaves the phase as it was, so nothing is given up while the truck is not
    // there yet.
    if (!runtime || !truck) return;
    const platform::Vec3 from = truck->GetTransform().Position();
    RefuelController* station = NearestStation(*runtime, from);
    if (!station) return ResumeJob("the scene has no gas station");
    const AutoDriveTarget target = StationTarget(from, *station);
    if (target.route.empty()) return ResumeJob("no road leads to the gas station");

    StopDriving();
    // One driver component is reused for all legs and added only when there is none.
    if (!driver_) driver_ = &Owner().AddComponent<AutoDriver>();
    driver_->Drive(truck, target.route, target.point, target.radius);
    station_ = station;
    phase = AutoDriveDemoPhase::drivingToStation;
    const platform::Transform* site = station->GetTransform().Parent();
    platform::Log::Info("demo: tank at ", FuelController::currentGasTankState, "%, off to ",
                        (site ? site->Owner() : station->Owner()).name);
}

void AutoDriveDemo::WatchStationLeg() {
    RefuelController* station = station_.Get();
    AutoDriver* driver = driver_.Get();
    if (!station || !driver || driver->HasFailed()) {
        return ResumeJob("the bot did not reach the gas station");
    }
    // Arriving on the route is not enough: the station must also report the truck inside its
    // volume, so the leg goes on until both hold.
    if (!driver->HasArrived() || !station->TruckInside()) return;
    driver->Release();
    GameController* game = GameController::Instance.Get();
    // With no cash the button offers a video instead of the pump; the demo drives on.
    if (!game || UserProfile::GetInstance().availableCache <= 0) {
        return ResumeJob("no cash for fuel");
    }
    game->OnButtonRefuelClicked();
    GasPumpController* pump = game->panelGasPump.Get();
    // Whether the press worked is read from the pump panel's own active state.
    if (!pump || !pump->Owner().ActiveSelf()) return ResumeJob("the pump did not open");
    refuelled_ = false;
    platform::Ref<AutoDriveDemo> self = this;
    pump->onRefuelCompleted.push_back(
        {this, [self, pump] {
             std::erase_if(pump->onRefuelCompleted,
                           [&self](const OnRefuelCompleted& l) { return l.owner == self.Get(); });
             if (self) self->refuelled_ = true;
         }});
    phase = AutoDriveDemoPhase::refuelling;
}

// The callback only raises a flag; the job is resumed from here, and the flag is cleared so that
// one refuel resumes it once.
void AutoDriveDemo::WatchPump() {
    if (!refuelled_) return;
    refuelled_ = false;
    platform::Log::Info("demo: refuelled, cash ", UserProfile::GetInstance().availableCache);
    ResumeJob(nullptr);
}

void AutoDriveDemo::ResumeJob(const char* why) {
    if (why) {
        platform::Log::Warning("demo: no refuel stop (", why, "); the job goes on");
        // Makes WantsFuel answer false from now on, or the same failing stop would be tried again.
        // A null reason leaves later stops possible.
        refuelGivenUp_ = true;
    }
    StopDriving();
    station_ = nullptr;
    // The job's destination may be the same as before the stop; forgetting it lets its route count
    // as new.
    drivenTo_ = nullptr;
    // The route is asked again from where the truck stands now.
    if (const platform::Runtime* runtime = platform::Runtime::Current()) {
        if (CheckPointController* checkPoint = CheckPointOfCurrentRoute(*runtime)) {
            checkPoint->CalculateRoute();
        }
    }
    phase = AutoDriveDemoPhase::waitingForRoute;
    // The new route gets a pause first: at game time 100 with retrySeconds 2, until 102.
    waitUntil_ = platform::Time::GameTime() + retrySeconds;
}

}  // namespace game

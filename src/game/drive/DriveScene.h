// The driving scene's controller as the subsystems below it see it: the requests they make of
// it. The controller sits above every subsystem, so they reach it through this base alone.
#pragma once

#include "game/core/VehicleType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class MissionController;
class Waypoint;

class DriveScene : public platform::Behaviour {
public:
    // The live scene controller, or null outside the driving scene.
    static DriveScene* Current();

    // Remembers the destination and asks the GPS for the route from the truck.
    virtual void CauculateRoute(platform::Ref<Waypoint> waypointEnd) = 0;
    // The job summary replaces the HUD.
    virtual void ShowPanelJobCompleted() = 0;
    // The scene's job list, which runs the job's steps; null when the scene has none.
    virtual MissionController* SceneMissions() const = 0;

    // ---- fuel
    // Shows or hides the HUD's refuel button; the gas stations call it.
    virtual void ShowRefuelDialog(bool show) = 0;
    // The tank is empty; called on every fuel tick while it stays so.
    virtual void OnOutOfGas() = 0;
    // The truck model placed for this drive, whose tank the pump fills.
    virtual VehicleType DrivenTruckModel() const = 0;

    void Awake() override;

private:
    static platform::Ref<DriveScene> current_;
};

}  // namespace game

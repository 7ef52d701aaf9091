// A job checkpoint: asks for the route to itself when switched on, shows the stop sign while
// the truck is inside its volume, and reports the truck's stop there to the job.
#pragma once

#include "game/core/CheckPointType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class Waypoint;

class CheckPointController : public platform::Behaviour {
public:
    // Below this speed, km/h, the truck counts as stopped.
    static constexpr float kStopSpeed = 1.0f;
    // Game seconds from switching on to asking for the route.
    static constexpr float kRouteDelay = 5.0f;
    // Game seconds from the truck crossing the volume's edge to the checkpoint noticing.
    static constexpr float kAreaDelay = 0.1f;

    platform::Ref<platform::SceneObject> panelStopHere;
    CheckPointType checkPointType = CheckPointType::start;
    platform::Ref<Waypoint> waypoint;
    // The truck has been inside since the last reported stop.
    bool truckOnActiveArea = false;
    // Stops reported since the checkpoint was created, so a watcher sees a stop go through.
    int stopsReported = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void FixedUpdate() override;

    // ---- timer targets
    void CalculateRoute();
    void TruckEnterActiveArea();
    void TruckExitActiveArea();

private:
    void ReportStop() const;
};

}  // namespace game

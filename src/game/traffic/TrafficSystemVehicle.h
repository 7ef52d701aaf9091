// A physics traffic car that roams the GPS road graph: it drives on its wheel colliders towards
// its next node, picks a random link there, and brakes for a red light or a vehicle ahead.
#pragma once

#include <vector>

#include "TrafficCarBlockers.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Collider;
class MeshRenderer;
class RigidBody;
class VehicleComputerInput;
class WheelCollider;
}  // namespace platform

namespace game {

class TraficLightController;
class Waypoint;

// TrafficCarTuning: a 1200 kg car on four wheels of radius 0.34 m with body drag 0.3 drives at
// about 41 km/h on flat road, keeps within 3.5 m of a lane with right-angle corners and stops
// in about 7 m with motorTorque 400, maxSpeed 11, arrivalDistance 4, rotationSpeed 6.
class TrafficSystemVehicle : public platform::Behaviour {
public:
    static constexpr float kDecisionSeconds = 5;
    // Farther than this from the player's truck a car sleeps where it stands, its decisions
    // paused; it wakes once the truck comes within the nearer distance (no truck: all awake).
    static constexpr float kSleepDistance = 330;
    static constexpr float kWakeDistance = 300;
    // Braking asks the tyres for this share of the car's weight: the brake of a real car, in
    // the N m the wheel colliders take, whatever the car's mass and wheels.
    static constexpr float kBrakingShareOfWeight = 0.8f;

    std::vector<platform::Ref<platform::SceneObject>> listOfWheels;  // spun about local x
    platform::Ref<Waypoint> nextWaypoint;
    float arrivalDistance = 0;
    float maxSpeed = 50;      // m/s, applied at each decision
    float motorTorque = 1;    // per wheel, N m
    float rotationSpeed = 1;  // turning rate while seen
    float wheelSpeed = 1;     // kept for scene data; nothing reads it
    platform::Ref<platform::MeshRenderer> mesheRenderer;
    float checkDistanceTime = 0;      // kept for scene data; reset at each arrival check
    bool waittingGreenLight = false;  // kept for scene data; nothing reads it
    platform::Ref<TraficLightController> traficLightController;

    std::vector<platform::Ref<platform::WheelCollider>> listOfWheelColliders;
    platform::Ref<platform::RigidBody> localBody;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Called by a light's volume as the car's tagged collider enters and leaves it.
    void SetTrafficLight(TraficLightController* light);
    void LeaveTrafficLight(const TraficLightController& light);
    // Yellow counts as go; a car in no light's volume always has go.
    bool IsTrafficLightGreen() const;

    // A vehicle is in the front volume.
    bool Blocked() const { return blockers_.Any(); }
    bool Asleep() const;
    void OnBlockerEnter(platform::Collider& other);
    void OnBlockerExit(platform::Collider& other);

    void UpdateCar();
    void RotateWheels();
    void BrakeCar();
    void CheckArrival();
    void ChangeNextWaypoint();

private:
    // Puts the car to sleep or wakes it by its distance to the truck; true while it sleeps.
    bool SleepWhenFar();
    float BrakeTorquePerWheel() const;
    // For a red light: brake once the stop line is as far ahead as the car needs to stop, plus
    // the margin; a car already over the line drives on.
    void StopAtTheLine();
    static constexpr float kLineMargin = 4;  // m from the car's centre: its front short of the line
    void FindWaypointAhead();
    void TurnTowardsTarget();
    void SpinWheels();

    // The lights whose volumes the car is in, latest last: leaving one falls back to another.
    std::vector<platform::Ref<TraficLightController>> lightsInside_;
    TrafficCarBlockers blockers_;
    bool stopAtLine_ = false;
    platform::Ref<platform::VehicleComputerInput> input_;
};

}  // namespace game

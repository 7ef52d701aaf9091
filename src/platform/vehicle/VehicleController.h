// A drivable vehicle: engine with a torque curve, automatic gearbox, brakes, handbrake, boost,
// speed-dependent steering, drag and rolling resistance, and light states, acting on the
// rigid body of its object through its wheel colliders.
#pragma once

#include <vector>

#include "VehicleGearbox.h"
#include "VehicleWheel.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RigidBody;

class VehicleController : public Component {
public:
    // ---- tuning (prefab data)
    std::vector<VehicleWheel> wheels;
    std::vector<Vec2> torqueCurve{{600, 600}, {1200, 850}, {1800, 800}, {2200, 650}};  // rpm, N m
    float idleRPM = 600;
    float maxRPM = 2200;  // the limiter cuts the drive here
    std::vector<float> gearRatios{12.3f, 9.0f, 6.6f, 4.9f, 3.6f, 2.7f, 2.0f, 1.45f, 1.0f};
    float reverseRatio = 12;
    float finalDriveRatio = 3.7f;
    float shiftUpRPM = 1900;
    float shiftDownRPM = 1100;
    float shiftTime = 0.4f;
    float brakeTorque = 4500;                // per wheel at full brake, N m
    float handbrakeTorque = 8000;            // per handbrake wheel, N m
    float maxSteerAngle = 35;                // degrees at a standstill
    float highSpeedSteerAngle = 8;           // degrees at and above highSpeedSteerAngleAtSpeed
    float highSpeedSteerAngleAtSpeed = 100;  // km/h
    // The steering lock at the current speed, in degrees: from maxSteerAngle at rest down to
    // highSpeedSteerAngle.
    float SteerLimit() const;
    float dragCoefficient = 3.4f;      // N per (m/s) squared
    float rollingResistance = 0.012f;  // share of the weight

    // ---- inputs: copied from the player each step unless computer-driven
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float boostInput = 1;
    bool canControl = true;
    bool externalController = false;  // driven by code; the player's input is ignored

    // ---- state (read by the game)
    float speed = 0;  // km/h, never negative
    float engineRPM = 0;
    int currentGear = 0;  // 0-based
    bool neutralGear = true;
    bool changingGear = false;
    int direction = 1;  // 1 forward, -1 reverse
    bool lowBeamHeadLightsOn = false;
    bool brakeLightsOn = false;
    bool reverseLightsOn = false;

    // Engine torque at an engine speed, interpolated along the torque curve.
    float EngineTorque(float rpm) const;

    void Awake() override;
    void FixedUpdate() override;

private:
    void ReadPlayerInput();
    float DrivenWheelRpm() const;
    void ApplyResistance(RigidBody& body, Vec3 velocity) const;

    RigidBody* Body() const;
    VehicleGearbox gearbox_;
};

}  // namespace platform

// Each fixed step: inputs, speed, gearbox, engine speed and torque, then wheel torques,
// steering and the resisting forces on the body.
#include "VehicleController.h"

#include <algorithm>
#include <cmath>

#include "VehicleInputSettings.h"
#include "VehiclePlayerInput.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {
namespace {

// Turns pedal, steering and boost values into wheel torques, steer angles and a resisting force on
// the body, once per fixed step. FixedUpdate runs the chain in order: inputs are read and clamped,
// the gearbox picks direction and gear, engine speed follows from the driven wheels, and torque
// follows from engine speed. The public state fields are refreshed on the way. The gearbox sees
// the engine speed of the step before, because the new one depends on the gear it chooses.
constexpr float kBoostLimit = 2.5f;
// Below this speed rolling resistance fades out, so a parked vehicle does not twitch.
constexpr float kRollingFadeSpeed = 0.5f;

}  // namespace

// The first gearbox step reads engineRPM before it is computed, so it starts at idle instead of
// zero.
void VehicleController::Awake() { engineRPM = idleRPM; }

RigidBody* VehicleController::Body() const { return Owner().GetComponent<RigidBody>(); }

// Curve points must be in ascending rpm; outside them the end values hold. With the default curve,
// 900 rpm lies halfway between 600 and 1200, giving 600 + 250 * 300 / 600 = 725 N m. An empty
// curve gives no torque.
float VehicleController::EngineTorque(float rpm) const {
    if (torqueCurve.empty()) return 0;
    if (rpm <= torqueCurve.front().x) return torqueCurve.front().y;
    for (std::size_t i = 1; i < torqueCurve.size(); ++i) {
        const Vec2 a = torqueCurve[i - 1], b = torqueCurve[i];
        if (rpm <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (rpm - a.x) / (b.x - a.x) : b.y;
    }
    return torqueCurve.back().y;
}

// Overwrites all five inputs from the shared player values. Tilt can push the steering past 1,
// which the clamp in FixedUpdate brings back.
void VehicleController::ReadPlayerInput() {
    throttleInput = VehiclePlayerInput::throttle;
    brakeInput = VehiclePlayerInput::brake;
    handbrakeInput = VehiclePlayerInput::handbrake;
    boostInput = VehiclePlayerInput::boost;
    float steer = VehiclePlayerInput::steer;
    if (VehicleInputSettings::steeringSource == SteeringSource::Tilt) {
        steer += Input::Acceleration().x * VehicleInputSettings::tiltSensitivity;
    }
    steerInput = steer;
}

// Averages the powered wheels that have a collider; with none it returns 0, which leaves an engine
// in gear at idle.
float VehicleController::DrivenWheelRpm() const {
    float sum = 0;
    int count = 0;
    for (const VehicleWheel& w : wheels) {
        if (!w.power || !w.collider) continue;
        sum += w.collider->Rpm();
        ++count;
    }
    return count ? sum / static_cast<float>(count) : 0;
}

void VehicleController::ApplyResistance(RigidBody& body, Vec3 velocity) const {
    const float v = glm::length(velocity);
    // At rest there is no direction to oppose, and dividing by v would fail.
    if (v <= 0) return;
    const float weight = body.mass * std::abs(PhysicsWorld::Current()->Gravity().y);
    const float rolling = rollingResistance * weight * std::min(1.0f, v / kRollingFadeSpeed);
    // Drag grows with the square of speed: at 10 m/s the default coefficient gives 3.4 * 100 = 340
    // N.
    body.AddForce(-velocity / v * (dragCoefficient * v * v + rolling));
}

void VehicleController::FixedUpdate() {
    RigidBody* body = Body();
    if (!body) return;
    if (canControl && !externalController) ReadPlayerInput();
    // Clamping also covers inputs written by code when the player's are not read.
    throttleInput = std::clamp(throttleInput, 0.0f, 1.0f);
    brakeInput = std::clamp(brakeInput, 0.0f, 1.0f);
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
    handbrakeInput = std::clamp(handbrakeInput, 0.0f, 1.0f);
    boostInput = std::clamp(boostInput, 1.0f, kBoostLimit);

    const Vec3 velocity = body->Velocity();
    // Signed, unlike speed below, which also counts sideways and vertical motion.
    const float forwardSpeed = glm::dot(velocity, GetTransform().Forward());
    speed = glm::length(velocity) * kMpsToKmh;

    // Rebuilt each step, so changed tuning takes effect at once; it points at gearRatios instead
    // of copying the list.
    const GearboxSettings settings{&gearRatios, reverseRatio, shiftUpRPM, shiftDownRPM, shiftTime};
    const float dt = Time::kFixedDeltaTime;
    gearbox_.Step(dt, throttleInput, brakeInput, forwardSpeed, engineRPM, settings);
    direction = gearbox_.Direction();
    currentGear = gearbox_.Gear();
    neutralGear = gearbox_.Neutral();
    changingGear = gearbox_.Changing();

    const float drive = gearbox_.DrivePedal(throttleInput, brakeInput);
    const float braking = gearbox_.BrakePedal(throttleInput, brakeInput);
    // Negative in reverse, which turns the wheel torque around. First gear gives 12.3 * 3.7 =
    // 45.51 by default.
    const float ratio = gearbox_.Ratio(settings) * finalDriveRatio;
    if (neutralGear) {
        // Free-revving: the engine follows the pedal.
        engineRPM = idleRPM + (maxRPM - idleRPM) * drive;
    } else {
        // The absolute value keeps engine speed positive in reverse. Wheels at 30 rpm in first
        // gear give about 1365 rpm.
        engineRPM = std::clamp(std::abs(DrivenWheelRpm() * ratio), idleRPM, maxRPM);
    }

    float engineTorque = 0;
    // Engine speed is clamped to maxRPM, so reaching the limiter means equality, and the strict
    // comparison cuts the drive there.
    if (!neutralGear && !changingGear && engineRPM < maxRPM) {
        engineTorque = EngineTorque(engineRPM) * drive * boostInput;
    }
    int powered = 0;
    for (const VehicleWheel& w : wheels) powered += w.power && w.collider ? 1 : 0;
    // The geared torque is shared equally: 800 N m in first gear over four powered wheels is 800 *
    // 45.51 / 4 = 9102 N m each.
    const float wheelTorque = powered ? engineTorque * ratio / static_cast<float>(powered) : 0;

    const float steerLimit = SteerLimit();
    for (const VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->motorTorque = w.power ? wheelTorque : 0;
        // The foot brake acts on every wheel, and the handbrake adds to it on its own wheels: 4500
        // + 8000 = 12500 N m with both full.
        c->brakeTorque =
            brakeTorque * braking + (w.handbrake ? handbrakeTorque * handbrakeInput : 0);
        c->steerAngle = w.steer ? steerInput * steerLimit : 0;
    }
    ApplyResistance(*body, velocity);

    // Follows the pedal that brakes in the current direction, so in reverse the throttle lights
    // these.
    brakeLightsOn = braking >= 0.1f;
    reverseLightsOn = direction < 0;
}

float VehicleController::SteerLimit() const {
    const float blend = std::clamp(speed / std::max(highSpeedSteerAngleAtSpeed, 1.0f), 0.0f, 1.0f);
    return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * blend;
}

// Renaming a string here breaks whatever looks the field up by name, such as prefab data or
// console scripts.
LONGHAUL_REGISTER_TYPE(VehicleController) {
    type.Field("wheels", &VehicleController::wheels)
        .Field("torqueCurve", &VehicleController::torqueCurve)
        .Field("idleRPM", &VehicleController::idleRPM)
        .Field("maxRPM", &VehicleController::maxRPM)
        .Field("gearRatios", &VehicleController::gearRatios)
        .Field("reverseRatio", &VehicleController::reverseRatio)
        .Field("finalDriveRatio", &VehicleController::finalDriveRatio)
        .Field("shiftUpRPM", &VehicleController::shiftUpRPM)
        .Field("shiftDownRPM", &VehicleController::shiftDownRPM)
        .Field("shiftTime", &VehicleController::shiftTime)
        .Field("brakeTorque", &VehicleController::brakeTorque)
        .Field("handbrakeTorque", &VehicleController::handbrakeTorque)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle)
        .Field("highSpeedSteerAngleAtSpeed", &VehicleController::highSpeedSteerAngleAtSpeed)
        .Field("dragCoefficient", &VehicleController::dragCoefficient)
        .Field("rollingResistance", &VehicleController::rollingResistance)
        .Field("throttleInput", &VehicleController::throttleInput)
        .Field("brakeInput", &VehicleController::brakeInput)
        .Field("steerInput", &VehicleController::steerInput)
        .Field("handbrakeInput", &VehicleController::handbrakeInput)
        .Field("boostInput", &VehicleController::boostInput)
        .Field("canControl", &VehicleController::canControl)
        .Field("externalController", &VehicleController::externalController)
        .Field("speed", &VehicleController::speed)
        .Field("engineRPM", &VehicleController::engineRPM)
        .Field("currentGear", &VehicleController::currentGear)
        .Field("neutralGear", &VehicleController::neutralGear)
        .Field("changingGear", &VehicleController::changingGear)
        .Field("direction", &VehicleController::direction)
        .Field("lowBeamHeadLightsOn", &VehicleController::lowBeamHeadLightsOn)
        .Field("brakeLightsOn", &VehicleController::brakeLightsOn)
        .Field("reverseLightsOn", &VehicleController::reverseLightsOn);
}

}  // namespace platform

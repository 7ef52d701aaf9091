// Pure-pursuit steering on the truck's heading and a speed plan from the posted limit, the
// corners, red lights, cars and the stop ahead, written into the player's control values every
// frame.
#include "AutoDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "AutoDriveObstacle.h"
#include "game/drive/DriveState.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleGearbox.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace game {
namespace {

// Room left before the stop point, so the truck comes to rest just short of it.
constexpr float kStopMargin = 1.0f;
// Outside the inner half of the circle the truck keeps rolling at least this fast (km/h), so a
// cautious approach does not stall short of it.
constexpr float kCreepSpeed = 4.0f;
// Within this many km/h above the target the truck coasts instead of braking.
constexpr float kCoastBand = 2.0f;
// How far back and beyond the aim point the nearest point of the route is looked for.
constexpr float kSearchBack = 1.0f;
constexpr float kSearchAhead = 20.0f;
constexpr float kFallbackWheelbase = 4.0f;
constexpr float kFallbackFront = 3.0f;
// The way ahead is looked along this high above the wheels' centres: through a car's body.
constexpr float kSweepAboveWheels = 0.6f;
// Metres looked ahead for cars beyond the braking distance and the gap, so a standing car is
// seen in time at a crawl too.
constexpr float kSweepBeyondBraking = 15.0f;
// How far past the truck's front a red light's stop line is looked for along the path.
constexpr float kStopLineSearch = 80.0f;
// A red light comes on after yellow: closer to its line than a firm stop at this deceleration
// (m/s^2) needs, the truck clears the junction instead of stopping in it.
constexpr float kFirmDeceleration = 3.5f;

using platform::GroundPoint;
using platform::kMpsToKmh;

// The bot holds the input from here until it hands it back.
void SetControls(float throttle, float brake, float steer, float handbrake) {
    platform::VehiclePlayerInput::throttle = std::clamp(throttle, 0.0f, 1.0f);
    platform::VehiclePlayerInput::brake = std::clamp(brake, 0.0f, 1.0f);
    platform::VehiclePlayerInput::steer = std::clamp(steer, -1.0f, 1.0f);
    platform::VehiclePlayerInput::handbrake = std::clamp(handbrake, 0.0f, 1.0f);
    platform::VehiclePlayerInput::heldByBot = true;
}

// Nothing pressed, and the player's controls write the input again.
void HandBack() {
    SetControls(0, 0, 0, 0);
    platform::VehiclePlayerInput::heldByBot = false;
}

// Distance from the steered wheels to the middle of the others, along the truck.
float Wheelbase(const platform::VehicleController& truck) {
    const platform::Transform& body = truck.GetTransform();
    float steered = 0, fixed = 0;
    int steeredCount = 0, fixedCount = 0;
    for (const platform::VehicleWheel& wheel : truck.wheels) {
        const platform::WheelCollider* collider = wheel.collider.Get();
        if (!collider) continue;
        const float along =
            glm::dot(collider->GetTransform().Position() - body.Position(), body.Forward());
        (wheel.steer ? steered : fixed) += along;
        ++(wheel.steer ? steeredCount : fixedCount);
    }
    if (!steeredCount || !fixedCount) return kFallbackWheelbase;
    const float base =
        steered / static_cast<float>(steeredCount) - fixed / static_cast<float>(fixedCount);
    return base > 0.5f ? base : kFallbackWheelbase;
}

// How far the truck's solid boxes reach ahead of its origin.
float FrontReach(const platform::VehicleController& truck) {
    const platform::Transform& body = truck.GetTransform();
    float reach = 0;
    for (const platform::BoxCollider* box :
         truck.Owner().GetComponentsInChildren<platform::BoxCollider>()) {
        if (box->isTrigger) continue;
        const platform::Transform& transform = box->GetTransform();
        for (int corner = 0; corner < 8; ++corner) {
            const platform::Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                      corner & 4 ? 0.5f : -0.5f};
            const platform::Vec3 point = transform.TransformPoint(box->center + sign * box->size);
            reach = std::max(reach, glm::dot(point - body.Position(), body.Forward()));
        }
    }
    return reach > 0.0f ? reach : kFallbackFront;
}

// Height of the wheels' centres over the truck's origin, along its up.
float WheelCentreHeight(const platform::VehicleController& truck) {
    const platform::Transform& body = truck.GetTransform();
    float height = 0;
    int count = 0;
    for (const platform::VehicleWheel& wheel : truck.wheels) {
        if (const platform::WheelCollider* collider = wheel.collider.Get()) {
            height += glm::dot(collider->GetTransform().Position() - body.Position(), body.Up());
            ++count;
        }
    }
    return count ? height / static_cast<float>(count) : 0.0f;
}

// The cars, path vehicles and a light group's barriers across a lane.
std::uint32_t TrafficMask() {
    return platform::Layers::Mask(platform::Layers::NameToLayer("NPC")) |
           platform::Layers::Mask(platform::Layers::NameToLayer("TrafficBarrier"));
}

}  // namespace

float AutoDriver::overSpeed = 0.0f;

float AutoDriver::CruiseSpeed() const {
    return std::max(DriveState::speedLimit + overSpeed, minCornerSpeed);
}

void AutoDriver::Drive(platform::VehicleController* truck, std::span<const platform::Vec3> route,
                       platform::Vec3 stop, float radius) {
    vehicle = truck;
    target = stop;
    targetRadius = radius;
    failure.clear();
    waitingFor = AutoDriveWait::nothing;
    std::vector<platform::Vec3> points(route.begin(), route.end());
    points.push_back(stop);
    path_ = AutoDrivePath(points, minLookahead);
    state = AutoDriveState::driving;
    if (!truck) return Fail("no truck to drive");
    if (route.empty()) return Fail("no route to follow");
    wheelbase_ = Wheelbase(*truck);
    front_ = FrontReach(*truck);
    sweepLift_ = WheelCentreHeight(*truck) + kSweepAboveWheels;
    trafficMask_ = TrafficMask();
    trailer_ = AutoDriveTrailer::Of(*truck);
    if (const platform::Runtime* runtime = platform::Runtime::Current()) lights_.Find(*runtime);
    // The truck may stand anywhere along the route, not only at its start.
    progress_ = path_.Project(GroundPoint(truck->GetTransform().Position()), 0.0f, path_.Length());
}

void AutoDriver::Release() {
    if (state != AutoDriveState::idle) HandBack();
    state = AutoDriveState::idle;
    waitingFor = AutoDriveWait::nothing;
}

void AutoDriver::OnDisable() {
    // Hands the truck back with nothing pressed; the state stays for whoever asks.
    if (state == AutoDriveState::driving || state == AutoDriveState::arrived) HandBack();
}

void AutoDriver::Fail(std::string reason) {
    platform::Log::Warning("autodrive: ", reason);
    failure = std::move(reason);
    state = AutoDriveState::failed;
    HandBack();
}

float AutoDriver::SteerTowards(const platform::VehicleController& truck, platform::Vec2 aim) const {
    const platform::Transform& body = truck.GetTransform();
    const platform::Vec2 offset = aim - GroundPoint(body.Position());
    const platform::Vec2 forward = GroundPoint(body.Forward());
    const platform::Vec2 right = GroundPoint(body.Right());
    const float side = glm::dot(offset, right);
    const float distanceSquared = std::max(glm::dot(offset, offset), 1e-4f);
    // The arc from the rear axle's heading through the aim point; behind the truck the wheel goes
    // to full lock towards it.
    const float curvature = 2.0f * side / distanceSquared;
    if (glm::dot(offset, forward) < 0.0f) return side >= 0.0f ? 1.0f : -1.0f;
    const float angle = glm::degrees(std::atan(curvature * wheelbase_));
    return angle / std::max(truck.SteerLimit(), 1.0f);
}

platform::Vec2 AutoDriver::SwungWide(platform::Vec2 aim, float distance) const {
    if (!trailer_) return aim;
    // From the corner ahead until the trailer has left the last one behind.
    const float curvature = path_.SharpestTurn(progress_ - trailer_->drawbar, distance);
    if (curvature == 0.0f) return aim;
    const float swing = std::min(
        maxTrailerSwing, trailerSwingShare * trailer_->OffTracking(1.0f / std::abs(curvature)));
    const platform::Vec2 direction = path_.DirectionAt(distance);
    // The right of the way ahead; a left turn swings out to the right.
    const platform::Vec2 right{direction.y, -direction.x};
    return aim + right * (curvature > 0.0f ? swing : -swing);
}

AutoDriver::Pedals AutoDriver::PressPedals(float forwardKmh, float targetKmh) const {
    if (forwardKmh < targetKmh) return {.throttle = (targetKmh - forwardKmh) * throttleGain};
    if (std::abs(forwardKmh) < platform::VehicleGearbox::kStandstillSpeed * kMpsToKmh) {
        return {.handbrake = 1};
    }
    if (targetKmh <= 0.0f || forwardKmh > targetKmh + kCoastBand) {
        return {.brake = (forwardKmh - targetKmh) * brakeGain};
    }
    return {};
}

AutoDriver::Hold AutoDriver::HoldAhead(const platform::VehicleController& truck,
                                       float forwardMps) const {
    Hold hold{INFINITY, AutoDriveWait::nothing};
    const platform::Transform& body = truck.GetTransform();
    const float front = progress_ + front_;
    if (const auto stopLine = lights_.RedStopLine(body.Position(), body.Forward())) {
        const float toLine =
            path_.Project(GroundPoint(*stopLine), progress_, front + kStopLineSearch) - front;
        if (toLine > forwardMps * forwardMps / (2.0f * kFirmDeceleration)) {
            hold = {toLine - kStopMargin, AutoDriveWait::redLight};
        }
    }
    platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    if (!world || !trafficMask_) return hold;
    const platform::Vec3 forward = body.Forward();
    const float run = glm::length(GroundPoint(forward));
    const float slope = run > 1e-3f ? forward.y / run : 0.0f;
    // From inside the truck's nose, which the mask leaves out, so a car right at the bumper counts.
    const float from = front - laneClearance;
    const AutoDriveSweep sweep{
        .from = from,
        .range = forwardMps * forwardMps / (2.0f * deceleration) + carGap + kSweepBeyondBraking +
                 laneClearance,
        .startHeight = (body.Position() + body.Up() * sweepLift_).y + slope * (from - progress_),
        .slope = slope,
        .radius = laneClearance,
        .layerMask = trafficMask_};
    const float toCar = ObstacleAlongPath(*world, path_, sweep) - front - carGap;
    if (toCar < hold.distance) hold = {toCar, AutoDriveWait::carAhead};
    return hold;
}

void AutoDriver::LateUpdate() {
    if (state == AutoDriveState::arrived) return SetControls(0, 0, 0, 1);
    if (state != AutoDriveState::driving) return;
    const platform::VehicleController* truck = vehicle.Get();
    if (!truck) return Fail("the truck is gone");

    const platform::Transform& body = truck->GetTransform();
    const platform::RigidBody* rigidBody = truck->Owner().GetComponent<platform::RigidBody>();
    const float forwardMps = rigidBody ? glm::dot(rigidBody->Velocity(), body.Forward()) : 0.0f;
    const platform::Vec2 position = GroundPoint(body.Position());
    // A trailer cuts inside what the truck cuts: the truck keeps closer to the route.
    const float lookahead = (minLookahead + lookaheadTime * std::abs(forwardMps)) *
                            (trailer_ ? trailerLookahead : 1.0f);
    progress_ =
        path_.Project(position, progress_ - kSearchBack, progress_ + lookahead + kSearchAhead);
    const float remaining = path_.Length() - progress_;
    const float toTarget = glm::distance(position, GroundPoint(target));

    if (truck->speed < arrivalSpeed) {
        if (toTarget <= targetRadius) {
            state = AutoDriveState::arrived;
            return SetControls(0, 0, 0, 1);
        }
        if (remaining <= kStopMargin) return Fail("stopped outside the target circle");
    }

    const platform::Vec2 aim =
        SwungWide(path_.PointAt(progress_ + lookahead), progress_ + lookahead);

    // A trailer pushes on the hitch through a corner and rolls on its own: slower round them.
    const float lateral = lateralAcceleration * (trailer_ ? trailerCornering : 1.0f);
    float limit = std::min(
        CruiseSpeed() / kMpsToKmh,
        path_.CornerSpeedLimit(progress_, lateral, deceleration, minCornerSpeed / kMpsToKmh));
    limit =
        std::min(limit, std::sqrt(2.0f * deceleration * std::max(remaining - kStopMargin, 0.0f)));
    float targetKmh = limit * kMpsToKmh;
    if (toTarget > 0.5f * targetRadius) targetKmh = std::max(targetKmh, kCreepSpeed);
    const Hold hold = HoldAhead(*truck, forwardMps);
    const float holdKmh =
        std::sqrt(2.0f * deceleration * std::max(hold.distance, 0.0f)) * kMpsToKmh;
    const AutoDriveWait waited = waitingFor;
    waitingFor = holdKmh < targetKmh ? hold.reason : AutoDriveWait::nothing;
    if (waitingFor != waited && waitingFor != AutoDriveWait::nothing) {
        platform::Log::Info("autodrive: slowing for ",
                            waitingFor == AutoDriveWait::redLight ? "a red light" : "a car ahead",
                            " at x ", body.Position().x, " z ", body.Position().z);
    }
    targetKmh = std::min(targetKmh, holdKmh);
    // Facing well away from the aim point, turn round slowly.
    const platform::Vec2 toAim = aim - position;
    if (glm::dot(toAim, GroundPoint(body.Forward())) <
        std::abs(glm::dot(toAim, GroundPoint(body.Right())))) {
        targetKmh = std::min(targetKmh, minCornerSpeed);
    }
    const Pedals pedals = PressPedals(forwardMps * kMpsToKmh, targetKmh);
    SetControls(pedals.throttle, pedals.brake, SteerTowards(*truck, aim), pedals.handbrake);
}

LONGHAUL_REGISTER_TYPE(AutoDriver) {
    type.Base<platform::Behaviour>()
        .Static("overSpeed", &AutoDriver::overSpeed)
        .Field("minCornerSpeed", &AutoDriver::minCornerSpeed)
        .Field("lateralAcceleration", &AutoDriver::lateralAcceleration)
        .Field("deceleration", &AutoDriver::deceleration)
        .Field("minLookahead", &AutoDriver::minLookahead)
        .Field("lookaheadTime", &AutoDriver::lookaheadTime)
        .Field("throttleGain", &AutoDriver::throttleGain)
        .Field("brakeGain", &AutoDriver::brakeGain)
        .Field("arrivalSpeed", &AutoDriver::arrivalSpeed)
        .Field("vehicle", &AutoDriver::vehicle)
        .Field("target", &AutoDriver::target)
        .Field("targetRadius", &AutoDriver::targetRadius)
        .Field("state", &AutoDriver::state)
        .Field("failure", &AutoDriver::failure)
        .Field("waitingFor", &AutoDriver::waitingFor)
        .Field("carGap", &AutoDriver::carGap)
        .Field("laneClearance", &AutoDriver::laneClearance)
        .Field("trailerCornering", &AutoDriver::trailerCornering)
        .Field("trailerSwingShare", &AutoDriver::trailerSwingShare)
        .Field("maxTrailerSwing", &AutoDriver::maxTrailerSwing)
        .Field("trailerLookahead", &AutoDriver::trailerLookahead)
        .Operation("IsDriving", &AutoDriver::IsDriving)
        .Operation("HasArrived", &AutoDriver::HasArrived)
        .Operation("HasFailed", &AutoDriver::HasFailed)
        .Operation("Release", &AutoDriver::Release);
}

}  // namespace game

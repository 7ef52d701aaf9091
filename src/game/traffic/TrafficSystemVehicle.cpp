// The road-graph car's decisions every 5 s, its arrival at nodes, its turning and its brakes.
#include "TrafficSystemVehicle.h"

#include <algorithm>
#include <limits>
#include <random>

#include "RoadLinkChoice.h"
#include "RoadNodes.h"
#include "TrafficCarSensor.h"
#include "TraficLightController.h"
#include "game/drive/DriveState.h"
#include "game/navigation/Waypoint.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererVisibility.h"
#include "platform/vehicle/VehicleComputerInput.h"

namespace game {

using platform::Vec3;

// Moves a car along the road graph on two clocks. UpdateCar, repeated every kDecisionSeconds,
// chooses throttle or brake from the target node, the light and the blockers, and writes it to the
// shared input_ component. The physics step between decisions handles sleep, arrival and the stop
// line, while LateUpdate turns the body and spins the visible wheels. Light and blocker callbacks
// change the state at any moment and may brake early, but only RotateWheels releases the brake.
// Awake has to come first, because it finds the body, wheels and input the rest work on.
void TrafficSystemVehicle::Awake() {
    localBody = Owner().GetComponent<platform::RigidBody>();
    platform::SceneObject* centerOfMass = Owner().Find("CenterOfMass");
    if (platform::RigidBody* body = localBody.Get(); body && centerOfMass) {
        body->centerOfMass = centerOfMass->transform.localPosition;
    }
    listOfWheelColliders.clear();
    if (platform::SceneObject* wheels = Owner().Find("WheelsCollider")) {
        for (const auto& child : wheels->Children()) {
            listOfWheelColliders.emplace_back(child->GetComponent<platform::WheelCollider>());
        }
    }
    platform::VehicleComputerInput* input = Owner().GetComponent<platform::VehicleComputerInput>();
    if (!input) input = &Owner().AddComponent<platform::VehicleComputerInput>();
    input->wheels = listOfWheelColliders;
    input_ = input;
    if (platform::SceneObject* front = Owner().Find("FrontTrigger")) {
        TrafficCarSensor* sensor = front->GetComponent<TrafficCarSensor>();
        if (!sensor) sensor = &front->AddComponent<TrafficCarSensor>();
        sensor->car = this;
    }
}

void TrafficSystemVehicle::Start() {
    // A node that is already set is kept. The first decision comes a full period later, so the car
    // gets no throttle for 5 s unless it is woken from sleep before that.
    if (!nextWaypoint) FindWaypointAhead();
    InvokeRepeating("UpdateCar", kDecisionSeconds, kDecisionSeconds);
}

// Scans every node and keeps the nearest one in the half-space ahead, so a node 3 m behind loses
// to one 40 m in front. When none lies ahead, nextWaypoint stays empty and UpdateCar brakes.
void TrafficSystemVehicle::FindWaypointAhead() {
    const platform::Transform& t = GetTransform();
    float best = std::numeric_limits<float>::max();
    for (const platform::Ref<Waypoint>& node : RoadNodes::All(*platform::Runtime::Current())) {
        Waypoint* w = node.Get();
        if (!w) continue;
        const Vec3 to = w->GetTransform().Position() - t.Position();
        const float distance = glm::length(to);
        if (glm::dot(to, t.Forward()) > 0 && distance < best) {
            best = distance;
            nextWaypoint = w;
        }
    }
}

// Reaching a node is looked for every step: at 40 km/h a car covers 55 m between two
// decisions, more than a road's nodes stand apart.
void TrafficSystemVehicle::FixedUpdate() {
    // Comes first so that a sleeping car neither picks links nor brakes for lights.
    if (SleepWhenFar()) return;
    CheckArrival();
    if (stopAtLine_) StopAtTheLine();
}

void TrafficSystemVehicle::LateUpdate() {
    // Turning a sleeping car would set its velocity and wake it.
    if (Asleep()) return;
    TurnTowardsTarget();
    SpinWheels();
}

bool TrafficSystemVehicle::Asleep() const {
    const platform::RigidBody* body = localBody.Get();
    return body && body->IsSleeping();
}

// The gap between the two distances stops a car at the edge from toggling: at 315 m a sleeping car
// sleeps on and a driving one drives on. Without a truck the distance counts as 0, which is below
// the waking limit.
bool TrafficSystemVehicle::SleepWhenFar() {
    platform::RigidBody* body = localBody.Get();
    if (!body) return false;
    const platform::SceneObject* truck = DriveState::TruckObject();
    const float distance =
        truck ? glm::length(truck->transform.Position() - GetTransform().Position()) : 0.0f;
    const bool asleep = body->IsSleeping();
    if (!asleep && distance > kSleepDistance) {
        // Braked, so that a car woken by a bump stays where it was put.
        BrakeCar();
        body->Sleep();
        return true;
    }
    if (asleep && distance < kWakeDistance) {
        body->WakeUp();
        // The brake set before sleeping is still on, and without this decision the car could stand
        // for up to 5 s. It must follow WakeUp, since UpdateCar returns at once for a sleeping
        // body.
        UpdateCar();
        return false;
    }
    return asleep;
}

// The light entered last takes over, and the flag is worked out afresh for it, so entering a green
// approach drops a stop still pending for another light.
void TrafficSystemVehicle::SetTrafficLight(TraficLightController* light) {
    if (!light) return;
    lightsInside_.emplace_back(light);
    traficLightController = light;
    // A 45-m approach takes about one decision period: waiting for the next decision would
    // let the car run a light that was red as it came up to it.
    stopAtLine_ = !IsTrafficLightGreen();
}

void TrafficSystemVehicle::StopAtTheLine() {
    const TraficLightController* light = traficLightController.Get();
    const platform::RigidBody* body = localBody.Get();
    if (!light || IsTrafficLightGreen() || !body) {
        stopAtLine_ = false;
        return;
    }
    const platform::Transform& t = GetTransform();
    // Signed distance along the car's heading to the light's own position, which serves as the
    // stop line; any sideways offset drops out.
    const float toLine = glm::dot(light->GetTransform().Position() - t.Position(), t.Forward());
    if (toLine < 0) {  // already over it
        stopAtLine_ = false;
        return;
    }
    const float speed = glm::length(body->Velocity());
    const float stopping = speed * speed / (2 * kBrakingShareOfWeight * 9.81f);
    // Stopping distance is v squared over twice the deceleration. At 11 m/s that is 121 / 15.7,
    // about 7.7 m, so braking starts 11.7 m before the line; at 5 m/s it starts at about 5.6 m.
    if (toLine <= stopping + kLineMargin) {
        BrakeCar();
        stopAtLine_ = false;
    }
}

// After entering A and then B, leaving B hands the car back to A, while leaving A changes nothing
// about obeying B. One entry goes per exit.
void TrafficSystemVehicle::LeaveTrafficLight(const TraficLightController& light) {
    auto it = std::find(lightsInside_.begin(), lightsInside_.end(), &light);
    if (it != lightsInside_.end()) lightsInside_.erase(it);
    // Empty references must go before the fallback below, so that back() gives a light that still
    // exists.
    std::erase_if(lightsInside_, [](const auto& ref) { return !ref; });
    // Overlapping approaches: the car still obeys the light it is inside.
    if (traficLightController == &light) {
        traficLightController = lightsInside_.empty() ? nullptr : lightsInside_.back().Get();
    }
}

bool TrafficSystemVehicle::IsTrafficLightGreen() const {
    const TraficLightController* light = traficLightController.Get();
    return !light || light->currentStatus != TraficLightStatus::red;
}

void TrafficSystemVehicle::OnBlockerEnter(platform::Collider& other) {
    platform::SceneObject* vehicle = TrafficCarBlockers::BlockerOf(other, Owner());
    // Braking at once: by the next decision the car would be in the other's boot.
    if (vehicle && blockers_.Enter(*vehicle)) BrakeCar();
}

// Only the set of blockers changes here. The brake stays on until a later decision finds the way
// clear.
void TrafficSystemVehicle::OnBlockerExit(platform::Collider& other) {
    if (platform::SceneObject* vehicle = TrafficCarBlockers::BlockerOf(other, Owner())) {
        blockers_.Exit(*vehicle);
    }
}

void TrafficSystemVehicle::UpdateCar() {
    if (Asleep()) return;
    if (nextWaypoint && IsTrafficLightGreen() && !Blocked()) {
        RotateWheels();
        CheckArrival();
    } else if (nextWaypoint && !Blocked()) {
        // Red: the car pulls up at the line, not wherever in the approach the decision finds it.
        stopAtLine_ = true;
        StopAtTheLine();
    } else {
        // Reached when a vehicle blocks the way, whatever the light shows, or when there is no
        // node to drive to.
        BrakeCar();
    }
}

void TrafficSystemVehicle::RotateWheels() {
    if (platform::VehicleComputerInput* input = input_.Get()) {
        // Clearing this also re-arms BrakeCar, which takes a nonzero brake torque to mean the car
        // is already braking.
        input->brakeTorque = 0;
        input->motorTorque = motorTorque;
    }
    if (platform::RigidBody* body = localBody.Get()) {
        const Vec3 velocity = body->Velocity();
        const float speed = glm::length(velocity);
        // Scaling the whole vector keeps its direction: 22 m/s with maxSpeed 11 is halved. Between
        // decisions the motor may push the car past the limit again.
        if (speed > maxSpeed && speed > 0) body->SetVelocity(velocity * (maxSpeed / speed));
    }
}

// Braking force times wheel radius, shared equally among the wheels, with the first wheel's radius
// standing for all. For 1200 kg, radius 0.34 m and four wheels: 1200 * 9.81 * 0.8 * 0.34 / 4,
// about 800 N m each. Without a body or a wheel it is 0, and BrakeCar then only cuts the motor.
float TrafficSystemVehicle::BrakeTorquePerWheel() const {
    const platform::RigidBody* body = localBody.Get();
    const platform::WheelCollider* wheel =
        listOfWheelColliders.empty() ? nullptr : listOfWheelColliders.front().Get();
    if (!body || !wheel) return 0;
    const platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    const float gravity = world ? -world->Gravity().y : 9.81f;
    return body->mass * gravity * kBrakingShareOfWeight * wheel->radius /
           static_cast<float>(listOfWheelColliders.size());
}

void TrafficSystemVehicle::BrakeCar() {
    platform::VehicleComputerInput* input = input_.Get();
    if (!input || input->brakeTorque != 0) return;
    input->motorTorque = 0;
    input->brakeTorque = BrakeTorquePerWheel();
}

// Uses the full 3D distance, so a height difference between car and node counts against
// arrivalDistance too.
void TrafficSystemVehicle::CheckArrival() {
    checkDistanceTime = 0;
    const Waypoint* target = nextWaypoint.Get();
    if (!target) return;
    const float distance =
        glm::length(target->GetTransform().Position() - GetTransform().Position());
    if (distance <= arrivalDistance) ChangeNextWaypoint();
}

void TrafficSystemVehicle::ChangeNextWaypoint() {
    const Waypoint* node = nextWaypoint.Get();
    if (!node) return;
    std::uniform_int_distribution<int> draw(0, 999);
    nextWaypoint = PickLink(*node, draw(platform::Runtime::Current()->Random()));
    // A node that leads nowhere: the car stops there for good.
    if (!nextWaypoint) BrakeCar();
}

void TrafficSystemVehicle::TurnTowardsTarget() {
    const Waypoint* target = nextWaypoint.Get();
    if (!target) return;
    platform::Transform& t = GetTransform();
    Vec3 to = target->GetTransform().Position() - t.Position();
    to.y = 0;
    // Directly above or below the node there is no heading to take, and normalizing a zero vector
    // would give invalid numbers. The limit is a squared length, so it means 1 mm.
    if (glm::dot(to, to) < 1e-6f) return;
    const platform::Quat facing = glm::quatLookAtLH(glm::normalize(to), Vec3(0, 1, 0));
    const platform::MeshRenderer* body = mesheRenderer.Get();
    if (body && platform::IsSeenByAnyCamera(*body)) {
        // Covers a share of the remaining angle per frame: 0.1 at 60 frames per second with
        // rotationSpeed 6. The clamp keeps a long frame from swinging past the target.
        const float share = std::clamp(platform::Time::DeltaTime() * rotationSpeed, 0.0f, 1.0f);
        t.SetRotation(glm::slerp(t.Rotation(), facing, share));
        return;
    }
    // Out of sight a slow turn would carry the car off the road into the buildings; facing
    // the node at once, with its speed turned along, costs nothing and no one sees it.
    const float forwardSpeed = [&] {
        const platform::RigidBody* rb = localBody.Get();
        return rb ? glm::dot(rb->Velocity(), t.Forward()) : 0.0f;
    }();
    // Has to come after forwardSpeed is read, because Forward() follows the rotation.
    t.SetRotation(facing);
    if (platform::RigidBody* rb = localBody.Get()) {
        const Vec3 velocity = rb->Velocity();
        // Sideways drift is dropped and the vertical part kept, so a falling car goes on falling.
        rb->SetVelocity(t.Forward() * forwardSpeed + Vec3(0, velocity.y, 0));
    }
}

void TrafficSystemVehicle::SpinWheels() {
    const platform::WheelCollider* wheel =
        listOfWheelColliders.empty() ? nullptr : listOfWheelColliders.front().Get();
    if (!wheel) return;
    // Turns per minute to degrees in this frame.
    const float degrees = wheel->Rpm() * 6.0f * platform::Time::DeltaTime();
    // One turn per minute is 6 degrees per second, so 300 rpm over a 0.02 s frame gives 36
    // degrees. The first wheel's speed drives all the visible wheels.
    const platform::Quat spin = glm::angleAxis(glm::radians(degrees), Vec3(1, 0, 0));
    for (const auto& ref : listOfWheels) {
        if (platform::SceneObject* visible = ref.Get()) {
            visible->transform.localRotation = visible->transform.localRotation * spin;
        }
    }
}

LONGHAUL_REGISTER_TYPE(TrafficSystemVehicle) {
    using T = TrafficSystemVehicle;
    // Start schedules UpdateCar by its name, so the operation name registered here must match that
    // string.
    type.Base<platform::Behaviour>()
        .Field("listOfWheels", &T::listOfWheels)
        .Field("nextWaypoint", &T::nextWaypoint)
        .Field("arrivalDistance", &T::arrivalDistance)
        .Field("maxSpeed", &T::maxSpeed)
        .Field("motorTorque", &T::motorTorque)
        .Field("rotationSpeed", &T::rotationSpeed)
        .Field("wheelSpeed", &T::wheelSpeed)
        .Field("mesheRenderer", &T::mesheRenderer)
        .Field("checkDistanceTime", &T::checkDistanceTime)
        .Field("waittingGreenLight", &T::waittingGreenLight)
        .Field("traficLightController", &T::traficLightController)
        .Operation("UpdateCar", &T::UpdateCar)
        .Operation("RotateWheels", &T::RotateWheels)
        .Operation("BrakeCar", &T::BrakeCar)
        .Operation("CheckArrival", &T::CheckArrival)
        .Operation("ChangeNextWaypoint", &T::ChangeNextWaypoint)
        .Operation("IsTrafficLightGreen", &T::IsTrafficLightGreen)
        .Operation("Blocked", &T::Blocked);
}

}  // namespace game

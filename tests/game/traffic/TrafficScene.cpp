// Scene building for the traffic tests.
#include "TrafficScene.h"

#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"

namespace game::test {

using platform::Vec3;

// Builds traffic scenes in code and steps them at a fixed 1/60 s. The constructor loads the game's
// own content folder, opens an empty scene and seeds the random source with 7, so runs repeat. The
// builders then add lights, nodes, cars and a truck as objects of that runtime and return
// references for the test to adjust. Ground is separate, so a test that lets a car stand or drive
// must ask for it before ticking.
TrafficScene::TrafficScene() {
    runtime = std::make_unique<platform::Runtime>(
        platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"});
    runtime->NewScene("Traffic");
    runtime->Seed(7);
}

void TrafficScene::Ground() {
    platform::SceneObject& ground = runtime->CreateObject("Ground");
    // Half the box's height below zero, which puts its top face at y 0.
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<platform::BoxCollider>().size = {600, 1, 600};
}

platform::MeshRenderer& TrafficScene::Lamp(const std::string& name) {
    return runtime->CreateObject(name).AddComponent<platform::MeshRenderer>();
}

TraficLightController& TrafficScene::Light(Vec3 stopLine, float length, float heading) {
    platform::SceneObject& o = runtime->CreateObject("Light");
    o.layer = platform::Layers::NameToLayer("Trigger");
    o.transform.localPosition = stopLine;
    o.transform.SetEulerAngles({0, heading, 0});
    auto& volume = o.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {4, 3, length};
    // The volume reaches back from the stop line along the light's own -z: a length of 45 gives a
    // centre of -22.5 and covers -45 to 0. Turning the object by heading turns the approach with
    // it.
    volume.center = {0, 1.5f, -length / 2};
    return o.AddComponent<TraficLightController>();
}

// The node starts with no links; tests join nodes by setting next, left and right.
Waypoint& TrafficScene::Node(Vec3 position) {
    platform::SceneObject& o = runtime->CreateObject("Waypoint");
    o.transform.localPosition = position;
    return o.AddComponent<Waypoint>();
}

TrafficSystemVehicle& TrafficScene::Car(Vec3 position, float heading, CarTuning tuning) {
    const int npcLayer = platform::Layers::NameToLayer("NPC");
    platform::SceneObject& root = runtime->CreateObject("Car");
    root.layer = npcLayer;
    root.transform.localPosition = position;
    root.transform.SetEulerAngles({0, heading, 0});
    auto& body = root.AddComponent<platform::RigidBody>();
    body.mass = tuning.mass;
    body.drag = tuning.drag;

    platform::SceneObject& solid = root.CreateChild("NPCCollider");
    // The tag sits on the collider's child and the root stays untagged, so code looking for
    // vehicles has to read the tag from the collider's object.
    solid.tag = "NPC";
    solid.layer = npcLayer;
    auto& box = solid.AddComponent<platform::BoxCollider>();
    box.size = {1.8f, 1.3f, 4.2f};
    box.center = {0, 0.95f, 0};

    platform::SceneObject& front = root.CreateChild("FrontTrigger");
    front.layer = platform::Layers::NameToLayer("Trigger");
    auto& volume = front.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {3, 1.5f, 10};
    // The 10-long volume runs from z 2.2 to 12.2, while the solid box ends at 2.1, so the car's
    // own body stays out of its front trigger.
    volume.center = {0, 0.95f, 2.2f + 5};

    root.CreateChild("CenterOfMass").transform.localPosition = {0, 0.45f, 0};
    platform::SceneObject& wheels = root.CreateChild("WheelsCollider");
    std::vector<platform::Ref<platform::SceneObject>> visible;
    // Front pair first, left before right, then the rear pair. Wheel colliders and visible wheels
    // are made in the same pass, so their orders match and index 0 is the front left in both.
    for (const float z : {1.35f, -1.35f}) {
        for (const float x : {-0.8f, 0.8f}) {
            platform::SceneObject& mount = wheels.CreateChild("Wheel");
            mount.transform.localPosition = {x, 0.55f, z};
            auto& wheel = mount.AddComponent<platform::WheelCollider>();
            wheel.radius = tuning.wheelRadius;
            wheel.suspensionDistance = 0.2f;
            platform::SceneObject& shown = root.CreateChild("VisibleWheel");
            shown.transform.localPosition = {x, 0.34f, z};
            visible.emplace_back(&shown);
        }
    }
    platform::SceneObject& shell = root.CreateChild("Body");
    shell.layer = npcLayer;
    shell.AddComponent<platform::MeshFilter>().mesh = "Cube";
    auto& renderer = shell.AddComponent<platform::MeshRenderer>();

    // Added once the body, the named children and the wheels exist, so the component finds a
    // complete car. The tuning is then written before the caller ticks.
    auto& car = root.AddComponent<TrafficSystemVehicle>();
    car.listOfWheels = visible;
    car.mesheRenderer = &renderer;
    car.motorTorque = tuning.motorTorque;
    car.maxSpeed = tuning.maxSpeed;
    car.arrivalDistance = tuning.arrivalDistance;
    car.rotationSpeed = tuning.rotationSpeed;
    return car;
}

platform::SceneObject& TrafficScene::Truck(Vec3 position) {
    platform::SceneObject& root = runtime->CreateObject("PlayerTruck");
    root.layer = platform::Layers::NameToLayer("Truck");
    root.transform.localPosition = position;
    // Kinematic, so the truck stays where the test puts it and needs no ground.
    root.AddComponent<platform::RigidBody>().isKinematic = true;
    // Three parts 2.9 long at a spacing of 3 leave gaps of 0.1 and give one body several
    // colliders, reaching from z -4.45 to 4.45.
    for (const float z : {-3.0f, 0.0f, 3.0f}) {
        platform::SceneObject& part = root.CreateChild("Part");
        part.tag = "Truck";
        part.layer = root.layer;
        part.transform.localPosition = {0, 1.5f, z};
        part.AddComponent<platform::BoxCollider>().size = {2.4f, 2.5f, 2.9f};
    }
    return root;
}

// Takes an absolute game time, and a time already past runs nothing. The 1e-9 absorbs rounding in
// the summed frames: without it, 60 frames adding up to a hair under 1 s would cost an extra
// frame.
void TrafficScene::RunUntil(double gameSeconds) {
    while (Now() < gameSeconds - 1e-9) runtime->Tick(1.0 / 60.0);
}

// Here the time is a span from now. The condition is asked after each tick, not before the first,
// so a span of zero returns false without asking it.
bool TrafficScene::RunUntil(double seconds, const std::function<bool()>& done) {
    const double end = Now() + seconds;
    while (Now() < end) {
        runtime->Tick(1.0 / 60.0);
        if (done()) return true;
    }
    return false;
}

// The input component is not added by Car() itself and is not checked for, so it must already be
// on the car's object when this is called.
platform::VehicleComputerInput& TrafficScene::InputOf(const TrafficSystemVehicle& car) {
    return *car.Owner().GetComponent<platform::VehicleComputerInput>();
}

float TrafficScene::SpeedOf(const TrafficSystemVehicle& car) {
    // The length of the whole velocity, so it has no sign and a falling or sliding car also shows
    // speed.
    return glm::length(car.localBody->Velocity());
}

}  // namespace game::test

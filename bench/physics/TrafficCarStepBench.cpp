// Time per physics step of 1 and 50 road-graph traffic cars (their behaviour, front volume,
// body and four wheels) driving down a lane, against bare Bullet raycast vehicles of the same
// mass, box and four wheels stepped in the same run; prints both figures and their ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include "game/navigation/Waypoint.h"
#include "game/traffic/TrafficSystemVehicle.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

#include "BareBulletWorld.h"
#include "BenchGround.h"
#include "PairedCounts.h"
#include "RunWithRatios.h"

namespace {

using platform::Vec3;

constexpr float kStep = 0.02f;
constexpr float kStartZ = -900;
// A fixed count of steps: 100 s of driving stays on the ground whatever the machine's speed.
const bench::PairedCounts kPairs{"cars",        "OurTrafficCars", "BareBulletCars", "bare Bullet",
                                 "goal <= 1.5", "step",           {1, 50},          5000};
constexpr float kMass = 1200;
constexpr float kWheelRadius = 0.34f;
constexpr float kMotorTorque = 400;
constexpr float kDrag = 0.3f;
const Vec3 kBodySize{1.8f, 1.3f, 4.2f};
const Vec3 kWheelMounts[] = {
    {-0.8f, 0.55f, 1.35f}, {0.8f, 0.55f, 1.35f}, {-0.8f, 0.55f, -1.35f}, {0.8f, 0.55f, -1.35f}};

Vec3 LanePosition(int i) { return {(i % 25) * 8.0f - 100, 0.1f, kStartZ + (i / 25) * 20.0f}; }

// A car as the car prefabs are made, heading for a node far down its lane.
void AddCar(platform::Runtime& runtime, Vec3 at) {
    const int npc = platform::Layers::NameToLayer("NPC");
    platform::SceneObject& node = runtime.CreateObject("Waypoint");
    node.transform.localPosition = {at.x, 0, -kStartZ};
    auto& target = node.AddComponent<game::Waypoint>();

    platform::SceneObject& root = runtime.CreateObject("Car");
    root.layer = npc;
    root.transform.localPosition = at;
    auto& body = root.AddComponent<platform::RigidBody>();
    body.mass = kMass;
    body.drag = kDrag;
    platform::SceneObject& solid = root.CreateChild("NPCCollider");
    solid.tag = "NPC";
    solid.layer = npc;
    auto& box = solid.AddComponent<platform::BoxCollider>();
    box.size = kBodySize;
    box.center = {0, 0.95f, 0};
    platform::SceneObject& front = root.CreateChild("FrontTrigger");
    front.layer = platform::Layers::NameToLayer("Trigger");
    auto& volume = front.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {3, 1.5f, 10};
    volume.center = {0, 0.95f, 7.2f};
    root.CreateChild("CenterOfMass").transform.localPosition = {0, 0.45f, 0};
    platform::SceneObject& wheels = root.CreateChild("WheelsCollider");
    for (const Vec3& mount : kWheelMounts) {
        platform::SceneObject& w = wheels.CreateChild("Wheel");
        w.transform.localPosition = mount;
        auto& wheel = w.AddComponent<platform::WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.suspensionDistance = 0.2f;
    }
    auto& car = root.AddComponent<game::TrafficSystemVehicle>();
    car.nextWaypoint = &target;
    car.motorTorque = kMotorTorque;
    car.maxSpeed = 11;
    car.arrivalDistance = 4;
    car.rotationSpeed = 6;
}

void OurTrafficCars(benchmark::State& state) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Bench");
    bench::AddOurGround(runtime);
    for (int i = 0; i < state.range(0); ++i) AddCar(runtime, LanePosition(i));
    // Past the first decision: the cars are driving.
    for (int i = 0; i < 400; ++i) runtime.Tick(kStep);
    for (auto _ : state) runtime.Tick(kStep);
}

// The same cars with nothing but Bullet: one box, four driven wheels, the same drag.
struct BareCars {
    bench::BareBulletWorld bare;
    btBoxShape carBox{btVector3(kBodySize.x / 2, kBodySize.y / 2, kBodySize.z / 2)};
    btCompoundShape carShape;

    explicit BareCars(int count) {
        // Box relative to the centre of mass, 0.45 m above the car's origin.
        carShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)),
                               &carBox);
        bench::BareVehicleKind car;
        car.shape = &carShape;
        car.mass = kMass;
        car.linearDamping = kDrag;
        car.spring = 35000;
        car.damper = 4500;
        car.suspensionDistance = 0.2f;
        car.wheelRadius = kWheelRadius;
        for (const Vec3& mount : kWheelMounts)
            car.wheelMounts.emplace_back(mount.x, mount.y - 0.45f, mount.z);
        for (int i = 0; i < count; ++i) {
            const Vec3 p = LanePosition(i) + Vec3(0, 0.45f, 0);
            bare.AddVehicle(car, btVector3(p.x, p.y, p.z));
        }
    }
    void Step() {
        for (const auto& v : bare.Vehicles()) {
            for (int w = 0; w < v->getNumWheels(); ++w) {
                v->applyEngineForce(kMotorTorque / kWheelRadius, w);
            }
        }
        bare.Step(kStep);
    }
};

void BareBulletCars(benchmark::State& state) {
    BareCars bare(static_cast<int>(state.range(0)));
    for (int i = 0; i < 400; ++i) bare.Step();
    for (auto _ : state) bare.Step();
}

}  // namespace

int main(int argc, char** argv) {
    bench::RegisterPairs(kPairs, OurTrafficCars, BareBulletCars);
    return bench::RunWithRatios(
        argc, argv, [](const bench::BenchTimes& times) { bench::PrintPairs(times, kPairs); });
}

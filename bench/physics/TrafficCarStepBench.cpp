// Time per physics step of 1 and 50 road-graph traffic cars (their behaviour, front volume,
// body and four wheels) driving down a lane, against bare Bullet raycast vehicles of the same
// mass, box and four wheels stepped in the same run; prints both figures and their ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/navigation/Waypoint.h"
#include "game/traffic/TrafficSystemVehicle.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

#include "BenchTimes.h"
#include "ChassisSkippingRaycaster.h"
#include "RunWithRatios.h"

namespace {

using platform::Vec3;

constexpr float kStep = 0.02f;
const Vec3 kGroundSize{2000, 1, 2000};
constexpr float kStartZ = -900;
constexpr int kCounts[] = {1, 50};
constexpr float kMass = 1200;
constexpr float kWheelRadius = 0.34f;
constexpr float kMotorTorque = 400;
constexpr float kDrag = 0.3f;
const Vec3 kBodySize{1.8f, 1.3f, 4.2f};
const Vec3 kWheelMounts[] = {
    {-0.8f, 0.55f, 1.35f}, {0.8f, 0.55f, 1.35f}, {-0.8f, 0.55f, -1.35f}, {0.8f, 0.55f, -1.35f}};

Vec3 LanePosition(int i) { return {(i % 25) * 8.0f - 100, 0.1f, kStartZ + (i / 25) * 20.0f}; }

// The ground as the runtime builds it for a large fixed box standing on its own.
std::unique_ptr<btCollisionShape> GroundShape() {
    platform::BoxCollider box;
    box.size = kGroundSize;
    return box.MakeShape({1, 1, 1});
}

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
    platform::SceneObject& ground = runtime.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<platform::BoxCollider>().size = kGroundSize;
    for (int i = 0; i < state.range(0); ++i) AddCar(runtime, LanePosition(i));
    // Past the first decision: the cars are driving.
    for (int i = 0; i < 400; ++i) runtime.Tick(kStep);
    for (auto _ : state) runtime.Tick(kStep);
}

// The same cars with nothing but Bullet: one box, four driven wheels, the same drag.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btCollisionShape> groundShape = GroundShape();
    btCollisionObject ground;
    btBoxShape carBox{btVector3(kBodySize.x / 2, kBodySize.y / 2, kBodySize.z / 2)};
    btCompoundShape carShape;
    std::vector<std::unique_ptr<bench::ChassisSkippingRaycaster>> raycasters;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    explicit BareWorld(int count) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        ground.setCollisionShape(groundShape.get());
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world.addCollisionObject(&ground);
        // Box relative to the centre of mass, 0.45 m above the car's origin.
        carShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)),
                               &carBox);
        btVector3 inertia;
        carShape.calculateLocalInertia(kMass, inertia);
        for (int i = 0; i < count; ++i) {
            const Vec3 p = LanePosition(i) + Vec3(0, 0.45f, 0);
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &carShape, inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            info.m_linearDamping = kDrag;
            auto body = std::make_unique<btRigidBody>(info);
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            btRaycastVehicle::btVehicleTuning tuning;
            tuning.m_suspensionStiffness = 35000 / kMass;
            tuning.m_suspensionDamping = tuning.m_suspensionCompression = 4500 / kMass;
            tuning.m_frictionSlip = 1.2f;
            tuning.m_maxSuspensionTravelCm = 20;
            tuning.m_maxSuspensionForce = 4 * kMass * 9.81f;
            raycasters.push_back(std::make_unique<bench::ChassisSkippingRaycaster>(world, *body));
            auto vehicle =
                std::make_unique<btRaycastVehicle>(tuning, body.get(), raycasters.back().get());
            vehicle->setCoordinateSystem(0, 1, 2);
            for (const Vec3& mount : kWheelMounts) {
                btWheelInfo& w = vehicle->addWheel(btVector3(mount.x, mount.y - 0.45f, mount.z),
                                                   btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f,
                                                   kWheelRadius, tuning, mount.z > 0);
                w.m_rollInfluence = 0.1f;
            }
            world.addAction(vehicle.get());
            bodies.push_back(std::move(body));
            vehicles.push_back(std::move(vehicle));
        }
    }
    ~BareWorld() {
        for (auto& v : vehicles) world.removeAction(v.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }
    void Step() {
        for (auto& v : vehicles) {
            for (int w = 0; w < v->getNumWheels(); ++w) {
                v->applyEngineForce(kMotorTorque / kWheelRadius, w);
            }
        }
        world.stepSimulation(kStep, 0, kStep);
    }
};

void BareBulletCars(benchmark::State& state) {
    BareWorld bare(static_cast<int>(state.range(0)));
    for (int i = 0; i < 400; ++i) bare.Step();
    for (auto _ : state) bare.Step();
}

// A fixed count of steps: 100 s of driving stays on the ground whatever the machine's speed.
constexpr int kSteps = 5000;

void RegisterPairs() {
    for (const int count : kCounts) {
        benchmark::RegisterBenchmark("OurTrafficCars", OurTrafficCars)
            ->Arg(count)
            ->Iterations(kSteps)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareBulletCars", BareBulletCars)
            ->Arg(count)
            ->Iterations(kSteps)
            ->Unit(benchmark::kMicrosecond);
    }
}

void PrintRatios(const bench::BenchTimes& times) {
    std::printf("cars  ours (us/step)  bare Bullet (us/step)  ratio (goal <= 1.5)\n");
    for (const int count : kCounts) {
        const std::string ours = "OurTrafficCars/" + std::to_string(count);
        const std::string bare = "BareBulletCars/" + std::to_string(count);
        const std::optional<double> ratio = times.Ratio(ours, bare, bench::Clock::Real);
        if (!ratio) continue;
        std::printf("%4d  %14.1f  %21.1f  %5.2f\n", count,
                    *times.Seconds(ours, bench::Clock::Real) * 1e6,
                    *times.Seconds(bare, bench::Clock::Real) * 1e6, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterPairs();
    return bench::RunWithRatios(argc, argv, PrintRatios);
}

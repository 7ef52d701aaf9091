// Time per physics step of 1, 50 and 200 test trucks driving on flat ground, against bare
// Bullet raycast vehicles of the same mass, shape and wheels stepped in the same run; prints
// both figures and their ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehiclePlayerInput.h"

#include "BenchTimes.h"
#include "ChassisSkippingRaycaster.h"
#include "RunWithRatios.h"

namespace {

using platform::Vec3;

constexpr float kStep = 0.02f;
constexpr float kSpacing = 12;
const Vec3 kGroundSize{2000, 1, 2000};
constexpr int kCounts[] = {1, 50, 200};

Vec3 GridPosition(int i) { return {(i % 15) * kSpacing - 90, 0.2f, (i / 15) * kSpacing * 2 - 150}; }

// Ground shape exactly as the runtime builds it for a large fixed box.
std::unique_ptr<btCollisionShape> GroundShape() {
    platform::BoxCollider box;
    box.size = kGroundSize;
    return box.MakeSceneryShape({1, 1, 1});
}

void OurVehicles(benchmark::State& state) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Bench");
    platform::SceneObject& ground = runtime.CreateObject("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<platform::BoxCollider>().size = kGroundSize;
    for (int i = 0; i < state.range(0); ++i) {
        runtime.Instantiate("Vehicles/TestTruck", GridPosition(i), platform::QuatIdentity());
    }
    platform::VehiclePlayerInput::throttle = 0.3f;
    platform::VehiclePlayerInput::steer = 0.2f;
    for (int i = 0; i < 100; ++i) runtime.Tick(kStep);
    for (auto _ : state) runtime.Tick(kStep);
    platform::VehiclePlayerInput::Reset();
}

// The same trucks with nothing but Bullet: chassis and cabin boxes, six wheels, rear-axle
// drive, steered front wheels.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btCollisionShape> groundShape = GroundShape();
    btCollisionObject ground;
    btBoxShape chassisBox{btVector3(1.25f, 0.7f, 4.0f)};
    btBoxShape cabinBox{btVector3(1.25f, 0.9f, 1.1f)};
    btCompoundShape truckShape;
    std::vector<std::unique_ptr<bench::ChassisSkippingRaycaster>> raycasters;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    explicit BareWorld(int count) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        ground.setCollisionShape(groundShape.get());
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world.addCollisionObject(&ground);
        // Child poses relative to the centre of mass, 0.9 m above the truck's origin.
        truckShape.addChildShape(
            btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, -0.5f)), &chassisBox);
        truckShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.9f, 2.3f)),
                                 &cabinBox);
        const float mass = 9000;
        btVector3 inertia;
        truckShape.calculateLocalInertia(mass, inertia);
        for (int i = 0; i < count; ++i) {
            Vec3 p = GridPosition(i) + Vec3(0, 0.9f, 0);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &truckShape, inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            auto body = std::make_unique<btRigidBody>(info);
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get());
            btRaycastVehicle::btVehicleTuning tuning;
            tuning.m_suspensionStiffness = 150000 / mass;
            tuning.m_suspensionDamping = tuning.m_suspensionCompression = 18000 / mass;
            tuning.m_frictionSlip = 1.2f;
            tuning.m_maxSuspensionTravelCm = 30;
            tuning.m_maxSuspensionForce = 4 * mass * 9.81f;
            raycasters.push_back(std::make_unique<bench::ChassisSkippingRaycaster>(world, *body));
            auto vehicle =
                std::make_unique<btRaycastVehicle>(tuning, body.get(), raycasters.back().get());
            vehicle->setCoordinateSystem(0, 1, 2);
            for (float z : {2.8f, -1.8f, -3.1f}) {
                for (float x : {-1.1f, 1.1f}) {
                    btWheelInfo& w =
                        vehicle->addWheel(btVector3(x, -0.15f, z), btVector3(0, -1, 0),
                                          btVector3(-1, 0, 0), 0.3f, 0.5f, tuning, z > 0);
                    w.m_rollInfluence = 0.1f;
                }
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
                v->applyEngineForce(w >= 2 ? 2000.0f : 0.0f, w);
                if (w < 2) v->setSteeringValue(0.1f, w);
            }
        }
        world.stepSimulation(kStep, 0, kStep);
    }
};

void BareBulletVehicles(benchmark::State& state) {
    BareWorld bare(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) bare.Step();
    for (auto _ : state) bare.Step();
}

// Each count's pair back to back, so that the two sides of a ratio see the same load.
void RegisterPairs() {
    for (const int count : kCounts) {
        benchmark::RegisterBenchmark("OurVehicles", OurVehicles)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareBulletVehicles", BareBulletVehicles)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond);
    }
}

void PrintRatios(const bench::BenchTimes& times) {
    std::printf("vehicles  ours (us/step)  bare Bullet (us/step)  ratio (goal <= 1.5 at 200)\n");
    for (const int count : kCounts) {
        const std::string ours = "OurVehicles/" + std::to_string(count);
        const std::string bare = "BareBulletVehicles/" + std::to_string(count);
        const std::optional<double> ratio = times.Ratio(ours, bare, bench::Clock::Real);
        if (!ratio) continue;
        std::printf("%8d  %14.1f  %21.1f  %5.2f\n", count,
                    *times.Seconds(ours, bench::Clock::Real) * 1e6,
                    *times.Seconds(bare, bench::Clock::Real) * 1e6, *ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterPairs();
    return bench::RunWithRatios(argc, argv, PrintRatios);
}

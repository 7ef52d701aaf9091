// Time per physics step of 1 and 20 test trucks each towing a trailer on a character joint,
// driven by one throttle and steering script, against bare Bullet raycast trucks towing raycast
// trailers on six-axis joints of the same limits, stepped in the same run; prints both figures
// and their ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehiclePlayerInput.h"

#include "BareBulletWorld.h"
#include "BenchGround.h"
#include "PairedCounts.h"
#include "RunWithRatios.h"
#include "TestTruckRigs.h"

namespace {

using platform::Vec3;

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 50;
// 50 s of the script, the same length whatever the machine's speed.
const bench::PairedCounts kPairs{"trucks with trailers",
                                 "OurTrucksWithTrailers",
                                 "BareTrucksWithTrailers",
                                 "bare Bullet",
                                 "goal <= 1.5",
                                 "step",
                                 {1, 20},
                                 2500};

// A truck and trailer are 19 m long: far enough apart that no rig reaches another as they all
// turn alike.
constexpr float kSpacing = 30;
Vec3 GridPosition(int i) { return {(i % 5) * kSpacing - 60, 0.2f, (i / 5) * kSpacing - 45}; }

// Pull away, bend the coupling one way, then the other, then roll; every 20 s.
struct Controls {
    float throttle = 0;
    float steer = 0;
};
Controls ScriptAt(int step) {
    const float t = std::fmod(static_cast<float>(step) * kStep, 20.0f);
    if (t < 6) return {0.8f, 0};
    if (t < 12) return {0.5f, 0.6f};
    if (t < 18) return {0.5f, -0.6f};
    return {0, 0};
}

constexpr float kMpsToKmh = 3.6f;

void OurTrucksWithTrailers(benchmark::State& state) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Bench");
    bench::AddOurGround(runtime);
    std::vector<platform::RigidBody*> trucks;
    for (int i = 0; i < state.range(0); ++i) {
        platform::SceneObject& truck = bench::AddOurTruck(runtime, GridPosition(i));
        bench::AddOurTrailer(runtime, truck, GridPosition(i));
        trucks.push_back(truck.GetComponent<platform::RigidBody>());
    }
    platform::VehiclePlayerInput::Reset();
    for (int i = 0; i < kSettleSteps; ++i) runtime.Tick(kStep);
    int step = 0;
    double speedSum = 0;
    for (auto _ : state) {
        const Controls c = ScriptAt(step++);
        platform::VehiclePlayerInput::throttle = c.throttle;
        platform::VehiclePlayerInput::steer = c.steer;
        runtime.Tick(kStep);
        speedSum += glm::length(trucks.front()->Velocity());
    }
    platform::VehiclePlayerInput::Reset();
    state.counters["km/h"] = speedSum / step * kMpsToKmh;
}

// The bare drive: a force per driven wheel and an angle per steered wheel from the same
// controls, with our vehicle's resistances.
constexpr float kBareDriveForce = 4500;  // N per driven wheel at full throttle
constexpr float kBareSteerAngle = 30;    // degrees at full lock
constexpr float kDragCoefficient = 3.4f;
constexpr float kRollingResistance = 0.012f;

void Drive(btRaycastVehicle& truck, Controls c) {
    for (int w = 0; w < truck.getNumWheels(); ++w) {
        truck.applyEngineForce(bench::IsDrivenWheel(w) ? c.throttle * kBareDriveForce : 0, w);
        if (bench::IsSteeredWheel(w))
            truck.setSteeringValue(btRadians(c.steer * kBareSteerAngle), w);
    }
    btRigidBody& body = *truck.getRigidBody();
    const btVector3 v = body.getLinearVelocity();
    const float speed = v.length();
    if (speed <= 0) return;
    const float weight = 9.81f / body.getInvMass();
    const float rolling = kRollingResistance * weight * std::min(1.0f, speed / 0.5f);
    body.applyCentralForce(-v / speed * (kDragCoefficient * speed * speed + rolling));
}

struct BareRigs {
    bench::BareBulletWorld bare;
    bench::BareTestTruckKinds kinds;
    std::vector<btRaycastVehicle*> trucks;

    explicit BareRigs(int count) {
        for (int i = 0; i < count; ++i) {
            btRaycastVehicle& truck = kinds.AddTruck(bare, GridPosition(i));
            kinds.AddTrailer(bare, truck, GridPosition(i));
            trucks.push_back(&truck);
        }
    }
    void Step(Controls c) {
        for (btRaycastVehicle* truck : trucks) Drive(*truck, c);
        bare.Step(kStep);
    }
};

void BareTrucksWithTrailers(benchmark::State& state) {
    BareRigs rigs(static_cast<int>(state.range(0)));
    for (int i = 0; i < kSettleSteps; ++i) rigs.Step({});
    int step = 0;
    double speedSum = 0;
    for (auto _ : state) {
        rigs.Step(ScriptAt(step++));
        speedSum += rigs.trucks.front()->getRigidBody()->getLinearVelocity().length();
    }
    state.counters["km/h"] = speedSum / step * kMpsToKmh;
}

}  // namespace

int main(int argc, char** argv) {
    bench::RegisterPairs(kPairs, OurTrucksWithTrailers, BareTrucksWithTrailers);
    return bench::RunWithRatios(
        argc, argv, [](const bench::BenchTimes& times) { bench::PrintPairs(times, kPairs); });
}

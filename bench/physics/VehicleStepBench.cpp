// Time per physics step of 1, 50 and 200 test trucks driving on flat ground, against bare
// Bullet raycast vehicles of the same mass, shape and wheels stepped in the same run; prints
// both figures and their ratio.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/vehicle/VehiclePlayerInput.h"

#include "BareBulletWorld.h"
#include "BenchGround.h"
#include "PairedCounts.h"
#include "RunWithRatios.h"
#include "TestTruckRigs.h"

namespace {

using platform::Vec3;

constexpr float kStep = 0.02f;
constexpr float kSpacing = 12;

const bench::PairedCounts kPairs{"vehicles",    "OurVehicles",        "BareBulletVehicles",
                                 "bare Bullet", "goal <= 1.5 at 200", "step",
                                 {1, 50, 200}};

Vec3 GridPosition(int i) { return {(i % 15) * kSpacing - 90, 0.2f, (i / 15) * kSpacing * 2 - 150}; }

void OurVehicles(benchmark::State& state) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Bench");
    bench::AddOurGround(runtime);
    for (int i = 0; i < state.range(0); ++i) bench::AddOurTruck(runtime, GridPosition(i));
    platform::VehiclePlayerInput::throttle = 0.3f;
    platform::VehiclePlayerInput::steer = 0.2f;
    for (int i = 0; i < 100; ++i) runtime.Tick(kStep);
    for (auto _ : state) runtime.Tick(kStep);
    platform::VehiclePlayerInput::Reset();
}

// The same trucks with nothing but Bullet, driven on their rear axles, steered at the front.
struct BareTrucks {
    bench::BareBulletWorld bare;
    bench::BareTestTruckKinds kinds;

    explicit BareTrucks(int count) {
        for (int i = 0; i < count; ++i) kinds.AddTruck(bare, GridPosition(i));
    }
    void Step() {
        for (const auto& v : bare.Vehicles()) {
            for (int w = 0; w < v->getNumWheels(); ++w) {
                v->applyEngineForce(bench::IsDrivenWheel(w) ? 2000.0f : 0.0f, w);
                if (bench::IsSteeredWheel(w)) v->setSteeringValue(0.1f, w);
            }
        }
        bare.Step(kStep);
    }
};

void BareBulletVehicles(benchmark::State& state) {
    BareTrucks trucks(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) trucks.Step();
    for (auto _ : state) trucks.Step();
}

}  // namespace

int main(int argc, char** argv) {
    bench::RegisterPairs(kPairs, OurVehicles, BareBulletVehicles);
    return bench::RunWithRatios(
        argc, argv, [](const bench::BenchTimes& times) { bench::PrintPairs(times, kPairs); });
}

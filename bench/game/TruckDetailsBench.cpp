// Time per physics step of the seven truck models driving circles, with their moving details
// (posed wheels, axle followers, shocks, leaf-spring clips, cab wheel) against the same trucks
// with those behaviours switched off; prints both figures and the details' share.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "RunWithRatios.h"
#include "game/driving/SteeringWheelTruck.h"
#include "game/truck/SimpleAxisController.h"
#include "game/truck/SuspensionAnimationController.h"
#include "game/truck/SuspensionController.h"
#include "game/truck/TruckWheelPose.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehiclePlayerInput.h"

namespace {

// Builds a scene with flat ground and one truck per model, sets one steady input, and times a tick
// per iteration once the trucks are moving. The benchmark's argument, 1 or 0, enables or disables
// the five detail behaviours and is the only difference between the two runs. PrintRatios takes
// the gap between their times as the cost of the details.
constexpr float kStep = 0.02f;
const char* const kModels[] = {"Pelkan", "Brunex", "Quillan", "Marvik",
                               "Senlow", "Helgar", "Orvito"};

template <typename T>
void Switch(platform::SceneObject& truck, bool on) {
    for (T* part : truck.GetComponentsInChildren<T>(true)) part->SetEnabled(on);
}

void SevenTrucks(benchmark::State& state) {
    const bool details = state.range(0) != 0;
    platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("Bench");
    platform::SceneObject& ground = runtime.CreateObject("Ground");
    // A box 1 high centred at -0.5 has its top at y = 0, just below the trucks' starting height of
    // 0.2.
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.AddComponent<platform::BoxCollider>().size = {2000, 1, 2000};
    float x = -60;
    for (const char* model : kModels) {
        // x grows before it is used, so the trucks stand at -40, -20 and so on up to 80; a model
        // that fails to load still takes up its place.
        platform::SceneObject* truck = runtime.Instantiate(
            std::string("Trucks/") + model, {x += 20, 0.2f, 0}, platform::QuatIdentity());
        if (!truck) continue;
        Switch<game::TruckWheelPose>(*truck, details);
        Switch<game::SimpleAxisController>(*truck, details);
        Switch<game::SuspensionController>(*truck, details);
        Switch<game::SuspensionAnimationController>(*truck, details);
        Switch<game::SteeringWheelTruck>(*truck, details);
    }
    platform::VehiclePlayerInput::throttle = 0.3f;
    platform::VehiclePlayerInput::steer = 0.6f;
    // These 100 untimed ticks, 2 s in steps of 0.02, keep the drop to the ground and the pull-away
    // out of the figures.
    for (int i = 0; i < 100; ++i) runtime.Tick(kStep);
    for (auto _ : state) runtime.Tick(kStep);
    // The input is static and outlives this runtime, so without the reset it would carry over into
    // the next run's setup.
    platform::VehiclePlayerInput::Reset();
}

void PrintRatios(const bench::BenchTimes& times) {
    // The library appends the argument to the registered name, so these strings must follow any
    // change to the name or the Arg calls in main.
    const std::optional<double> with = times.Seconds("SevenTrucks/1", bench::Clock::Real);
    const std::optional<double> without = times.Seconds("SevenTrucks/0", bench::Clock::Real);
    if (!with || !without) return;
    // With 150 us against 120 us, the details cost 30 us, or 25.0% of the time without them.
    std::printf("7 trucks: %.1f us/step with details, %.1f without: details %.1f us (%.1f%%)\n",
                *with * 1e6, *without * 1e6, (*with - *without) * 1e6,
                (*with - *without) / *without * 100);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("SevenTrucks", SevenTrucks)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    return bench::RunWithRatios(argc, argv, PrintRatios);
}

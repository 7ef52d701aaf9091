// Game seconds simulated per real second in the headless driving scene with the bot driving the
// first job among the city's traffic, and how that compares with the same drive without the
// traffic, without the truck's own systems, the scene standing still and the city alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "BenchTimes.h"
#include "RunWithRatios.h"
#include "game/autodrive/AutoDriveDemo.h"
#include "game/autodrive/TrafficSwitch.h"
#include "game/core/Constants.h"
#include "game/core/UserProfile.h"
#include "game/driving/GameController.h"
#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;  // the headless backend's frame
constexpr int kFramesPerIteration = 60;
// Enough one-second iterations for the pelkan's first job, pick-up and delivery.
constexpr int kIterations = 200;
constexpr const char* kJob = "JOB_PELKAN_1";

// A run as the headless game sets it up: settings, UI, physics, silent audio, whole-run objects.
struct HeadlessRun {
    HeadlessRun() {
        GameRuntime::Prepare(runtime, store);
        GameBoot::EnsureWholeRunObjects(runtime);
        UserProfile::ResetForTests();
    }
    ~HeadlessRun() { UserProfile::ResetForTests(); }

    // The driving scene with the pelkan at its first job, past the moment the route is drawn;
    // `loaded` changes the scene before its first frame.
    bool OpenDrivingScene(const std::function<void(platform::Runtime&)>& loaded = {}) {
        UserProfile& profile = UserProfile::GetInstance();
        profile.lastSelectedVehicle = VehicleType::pelkan;
        profile.lastMissionId = kJob;
        UserProfile::Save();
        if (!runtime.LoadSceneNow(Constants::SCENE_GAME_PLAY)) return false;
        if (loaded) loaded(runtime);
        Frames(6 * 60);
        return true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Tick(kFrameSeconds);
    }

    platform::MemorySettingsStore store;
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
};

// With `withoutTraffic`, each driving scene the demo opens again loses its traffic too, outside
// the timing.
void Measure(benchmark::State& state, HeadlessRun& run, bool withoutTraffic = false) {
    const double start = run.runtime.Clock().gameTime;
    const GameController* scene = GameController::Instance.Get();
    for (auto _ : state) {
        run.Frames(kFramesPerIteration);
        if (withoutTraffic && GameController::Instance.Get() != scene) {
            state.PauseTiming();
            scene = GameController::Instance.Get();
            TrafficSwitch::SwitchOff(run.runtime);
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(run.runtime.Clock().gameTime - start, benchmark::Counter::kIsRate);
}

void BM_BotDrivingJob(benchmark::State& state) {
    HeadlessRun run;
    AutoDriveDemo& demo = AutoDriveDemo::Create(run.runtime);
    if (!run.OpenDrivingScene()) return state.SkipWithError("the driving scene did not load");
    Measure(state, run);
    state.counters["jobs_paid"] = demo.jobsPaid;
}

// The same drive with the traffic taken out before the first frame: the reference for its cost.
void SwitchOffTraffic(platform::Runtime& runtime) { TrafficSwitch::SwitchOff(runtime); }

void BM_BotDrivingJobWithoutTraffic(benchmark::State& state) {
    HeadlessRun run;
    AutoDriveDemo& demo = AutoDriveDemo::Create(run.runtime);
    if (!run.OpenDrivingScene(SwitchOffTraffic)) {
        return state.SkipWithError("the driving scene did not load");
    }
    Measure(state, run, true);
    state.counters["jobs_paid"] = demo.jobsPaid;
}

// The same drive with every fixed collider its own Bullet object, as before scenery was merged
// per cell: the reference for the merge's gain.
void BM_BotDrivingJobUnmergedScenery(benchmark::State& state) {
    platform::PhysicsWorld::mergeStaticScenery = false;
    HeadlessRun run;
    AutoDriveDemo& demo = AutoDriveDemo::Create(run.runtime);
    const bool opened = run.OpenDrivingScene();
    platform::PhysicsWorld::mergeStaticScenery = true;
    if (!opened) return state.SkipWithError("the driving scene did not load");
    Measure(state, run);
    state.counters["jobs_paid"] = demo.jobsPaid;
}

// The same drive with the truck's own systems switched off once the scene is up: the fuel and
// the cabin stop, and the speed zones and gas stations leave the physics world.
void SwitchOffTruckSystems(platform::Runtime& runtime) {
    runtime.ForEachLiveObject([](platform::SceneObject& object) {
        for (const auto& component : object.Components()) {
            const std::string type = component->TypeName();
            if (type == "TriggerSpeedLimit" || type == "RefuelController") {
                object.SetActive(false);
            } else if (type == "FuelController" || type == "DashBoardCabin") {
                component->SetEnabled(false);
            }
        }
    });
}

void BM_BotDrivingJobWithoutTruckSystems(benchmark::State& state) {
    HeadlessRun run;
    AutoDriveDemo& demo = AutoDriveDemo::Create(run.runtime);
    if (!run.OpenDrivingScene()) return state.SkipWithError("the driving scene did not load");
    SwitchOffTruckSystems(run.runtime);
    Measure(state, run);
    state.counters["jobs_paid"] = demo.jobsPaid;
}

void BM_TruckParked(benchmark::State& state) {
    HeadlessRun run;
    if (!run.OpenDrivingScene()) return state.SkipWithError("the driving scene did not load");
    Measure(state, run);
}

// Without the bot waiting at lights or behind cars both runs do the same: the traffic's own cost.
void BM_TruckParkedWithoutTraffic(benchmark::State& state) {
    HeadlessRun run;
    if (!run.OpenDrivingScene(SwitchOffTraffic)) {
        return state.SkipWithError("the driving scene did not load");
    }
    Measure(state, run, true);
}

// The drive's reference changes what the bot does (no zone slows it); parked, both runs do the
// same, so this pair shows the systems' own cost.
void BM_TruckParkedWithoutTruckSystems(benchmark::State& state) {
    HeadlessRun run;
    if (!run.OpenDrivingScene()) return state.SkipWithError("the driving scene did not load");
    SwitchOffTruckSystems(run.runtime);
    Measure(state, run);
}

// The city prefab in an empty scene: its static colliders, road points and meshes, no truck.
void BM_CityAlone(benchmark::State& state) {
    HeadlessRun run;
    run.runtime.NewScene("City");
    if (!run.runtime.Instantiate("World/City")) return state.SkipWithError("no city prefab");
    run.Frames(1);
    Measure(state, run);
}

BENCHMARK(BM_BotDrivingJob)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotDrivingJobWithoutTraffic)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotDrivingJobUnmergedScenery)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotDrivingJobWithoutTruckSystems)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruckParked)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruckParkedWithoutTraffic)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruckParkedWithoutTruckSystems)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityAlone)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void PrintSummary(const bench::BenchTimes& times) {
    const std::optional<double> driving = times.Seconds("BM_BotDrivingJob", bench::Clock::Real);
    if (!driving) return;
    const double gameSecondsPerIteration =
        kFramesPerIteration * kFrameSeconds * Constants::DEFAUL_TIME_SCALE;
    std::printf("Driving scene, headless, 1/60 s frames at time scale %.1f\n",
                Constants::DEFAUL_TIME_SCALE);
    std::printf("  bot driving %s: %.1f game s per real s (%.3f ms a frame)\n", kJob,
                gameSecondsPerIteration / *driving, *driving / kFramesPerIteration * 1e3);
    for (const char* reference :
         {"BM_BotDrivingJobWithoutTraffic", "BM_BotDrivingJobUnmergedScenery",
          "BM_BotDrivingJobWithoutTruckSystems", "BM_TruckParked", "BM_CityAlone"}) {
        const std::optional<double> other = times.Seconds(reference, bench::Clock::Real);
        const std::optional<double> ratio =
            times.Ratio("BM_BotDrivingJob", reference, bench::Clock::Real);
        if (other && ratio) {
            std::printf("  %-36s %.1f game s per real s; bot driving / this = %.2f\n", reference,
                        gameSecondsPerIteration / *other, *ratio);
        }
    }
    const std::optional<double> parked =
        times.Ratio("BM_TruckParked", "BM_TruckParkedWithoutTruckSystems", bench::Clock::Real);
    if (parked) {
        std::printf("  parked with the truck's systems / without them = %.2f\n", *parked);
    }
    const std::optional<double> traffic =
        times.Ratio("BM_TruckParked", "BM_TruckParkedWithoutTraffic", bench::Clock::Real);
    if (traffic) std::printf("  parked with the traffic / without it = %.2f\n", *traffic);
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, game::PrintSummary); }

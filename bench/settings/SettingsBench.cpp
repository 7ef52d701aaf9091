// What a durable settings write costs: the file store against the memory store, same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

#include "BenchTimes.h"
#include "RunWithRatios.h"

namespace {

using platform::SettingsStore;
using StoreMaker = std::function<std::unique_ptr<SettingsStore>()>;

// The store is made outside the timed loop, so opening it costs nothing here. Counting up makes
// each write change the stored value, so none can be skipped as a repeat.
void SetInt(benchmark::State& state, const StoreMaker& make) {
    std::unique_ptr<SettingsStore> store = make();
    int value = 0;
    for (auto _ : state) store->SetInt("graphics.quality", ++value);
}

void SetString(benchmark::State& state, const StoreMaker& make) {
    std::unique_ptr<SettingsStore> store = make();
    std::string value = "player-name-0000";
    int n = 0;
    for (auto _ : state) {
        // Only the last digit turns over, 1 to 9 and then 0, so each write differs from the one
        // before while the length stays at 16 characters.
        value.back() = static_cast<char>('0' + ++n % 10);
        store->SetString("profile.name", value);
    }
}

void GetInt(benchmark::State& state, const StoreMaker& make) {
    std::unique_ptr<SettingsStore> store = make();
    // Written once beforehand so that the reads find a value.
    store->SetInt("graphics.quality", 3);
    // Without DoNotOptimize the compiler could drop a read whose result goes unused.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("graphics.quality"));
}

void PrintRatio(const bench::BenchTimes& times, const std::string& operation) {
    const auto file = times.Seconds(operation + "/file", bench::Clock::Real);
    const auto memory = times.Seconds(operation + "/memory", bench::Clock::Real);
    const auto ratio = times.Ratio(operation + "/file", operation + "/memory", bench::Clock::Real);
    if (!file || !memory || !ratio) return;
    std::printf("  %-10s file %9.3f us, memory %7.3f us: file / memory = %8.1fx\n",
                operation.c_str(), *file * 1e6, *memory * 1e6, *ratio);
}

}  // namespace

int main(int argc, char** argv) {
    // On the real disk under the temporary folder, so every write pays for its sync.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("longhaul-settings-bench-" + std::to_string(getpid()));
    // Numbers the database files, so each store the maker builds starts on a new one: settings-0,
    // settings-1 and so on, even when a benchmark function is called again.
    int files = 0;
    const StoreMaker file = [&] {
        auto path = folder / ("settings-" + std::to_string(files++) + ".sqlite");
        return std::make_unique<platform::SqliteSettingsStore>(path);
    };
    const StoreMaker memory = [] { return std::make_unique<platform::MemorySettingsStore>(); };

    using Operation = void (*)(benchmark::State&, const StoreMaker&);
    // A map iterates in name order, so both the benchmarks and the ratio lines run GetInt, SetInt,
    // SetString.
    const std::map<std::string, Operation> operations = {
        {"SetInt", SetInt}, {"SetString", SetString}, {"GetInt", GetInt}};
    for (const auto& [name, operation] : operations) {
        for (const auto& [kind, maker] : {std::pair{"memory", &memory}, std::pair{"file", &file}}) {
            benchmark::RegisterBenchmark((name + "/" + kind).c_str(), operation, *maker)
                ->Unit(benchmark::kMicrosecond);
        }
    }

    // The exit code is held until the folder is gone; the makers use folder and files by
    // reference, so both must outlive this call.
    const int exitCode = bench::RunWithRatios(argc, argv, [&](const bench::BenchTimes& times) {
        for (const auto& [name, operation] : operations) PrintRatio(times, name);
    });
    // With an error code passed in, a failed clean-up neither throws nor changes the result of the
    // run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return exitCode;
}

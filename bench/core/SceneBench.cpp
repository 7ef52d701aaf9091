// Loading a scene of 10,000 objects, against the floor of parsing the same file's JSON.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

#include "BenchTimes.h"
#include "RunWithRatios.h"

namespace platform::bench {

// Writes a generated scene to a temporary folder, then times parsing its text, loading it through
// a Runtime, and instantiating a small prefab until as many objects exist. Each benchmark calls
// ContentDir() before its timed loop, so the first to run generates the file untimed. Prop gives
// loading a number, a vector and an object reference to fill. PrintRatios divides both load times
// by the parse time.
struct Prop : Behaviour {
    float weight = 0;
    Vec3 offset{0, 0, 0};
    Ref<SceneObject> anchor;
    bool WantsFrameHooks() const override { return false; }
};

// These names are the keys under "fields" in the JSON written below, so a renamed field has to
// change in both places.
LONGHAUL_REGISTER_TYPE(Prop) {
    type.Base<Behaviour>()
        .Field("weight", &Prop::weight)
        .Field("offset", &Prop::offset)
        .Field("anchor", &Prop::anchor);
}

namespace {

// Keep this a multiple of 100: ContentDir() divides it into blocks of one parent and 99 props, so
// 10,050 would still write 10,000 objects.
constexpr int kObjects = 10000;

std::filesystem::path ContentDir() {
    // The static initialiser runs once per process; later calls return the path without rewriting
    // City.json.
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "longhaul-scene-bench";
        std::filesystem::create_directories(d / "scenes");
        std::filesystem::create_directories(d / "resources");
        Json objects = Json::array();
        // 100 blocks of 99 props, each prop pointing at its block.
        for (int b = 0; b < kObjects / 100; ++b) {
            Json block = {{"id", "block" + std::to_string(b)},
                          {"name", "Block" + std::to_string(b)},
                          {"transform", {{"position", {b * 10.0, 0, 0}}}}};
            Json children = Json::array();
            for (int i = 0; i < 99; ++i) {
                // In block 3, prop 2 gets z = 4, a weight of 3 and a reference to the id "block3".
                children.push_back(
                    {{"name", "Prop" + std::to_string(i)},
                     {"transform", {{"position", {0, 0, i * 2.0}}, {"euler", {0, i * 3.0, 0}}}},
                     {"components",
                      Json::array({{{"type", "Prop"},
                                    {"fields",
                                     {{"weight", i * 1.5},
                                      {"offset", {1, 2, 3}},
                                      {"anchor", {{"ref", "block" + std::to_string(b)}}}}}}})}});
            }
            block["children"] = children;
            objects.push_back(block);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a benchmark reads it.
        std::ofstream(d / "scenes" / "City.json") << Json{{"objects", objects}}.dump();
        return d;
    }();
    return dir;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_ParseJsonOnly(benchmark::State& state) {
    // Reading before the loop keeps the disk out of the floor.
    std::string text = ReadAll(ContentDir() / "scenes" / "City.json");
    for (auto _ : state) {
        Json j = Json::parse(text);
        benchmark::DoNotOptimize(j);
    }
    state.counters["objects"] = kObjects;
}

void BM_LoadScene(benchmark::State& state) {
    // One runtime serves all iterations, so whatever replacing the previous City costs is timed
    // too.
    Runtime runtime(RuntimeOptions{ContentDir()});
    for (auto _ : state) {
        bool ok = runtime.LoadSceneNow("City");
        benchmark::DoNotOptimize(ok);
    }
    state.counters["objects"] = kObjects;
}

void BM_InstantiatePrefab(benchmark::State& state) {
    std::filesystem::path dir = ContentDir();
    Json prefab = {{"name", "Crate"},
                   {"components", Json::array({{{"type", "Prop"}, {"fields", {{"weight", 2}}}}})},
                   {"children", Json::array({{{"name", "Lid"}}})}};
    std::ofstream(dir / "resources" / "Crate.json") << prefab.dump();
    Runtime runtime(RuntimeOptions{dir});
    for (auto _ : state) {
        runtime.NewScene("Empty");
        // Each crate brings its Lid, so 5,000 instances make the 10,000 objects the counter
        // reports.
        for (int i = 0; i < kObjects / 2; ++i)
            benchmark::DoNotOptimize(runtime.Instantiate("Crate"));
    }
    state.counters["objects"] = kObjects;
}

BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMillisecond);

// Each load against the JSON parse floor, in CPU time: loading is single-threaded.
void PrintRatios(const ::bench::BenchTimes& times) {
    // Instantiation is also held against City.json's parse, although its objects come from
    // Crate.json.
    for (const char* load : {"BM_LoadScene", "BM_InstantiatePrefab"}) {
        if (const std::optional<double> ratio =
                times.Ratio(load, "BM_ParseJsonOnly", ::bench::Clock::Cpu)) {
            std::printf("  %s / BM_ParseJsonOnly = %.2f\n", load, *ratio);
        }
    }
}

}  // namespace
}  // namespace platform::bench

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, platform::bench::PrintRatios);
}

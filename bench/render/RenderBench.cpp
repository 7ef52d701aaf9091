// A frame of 10,000 static boxes and 50 moving vehicles at 1280x720 on Mesa's software
// renderer: the renderer as shipped (static groups merged, vehicles instanced) against the
// same scene drawn one call per box, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/gl/EglContext.h"
#include "platform/backend/gl/GlRenderTarget.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

#include "BenchTimes.h"
#include "RunWithRatios.h"

namespace platform::bench {
namespace {

constexpr int kBoxes = 10000;
constexpr int kVehicles = 50;
constexpr int kWidth = 1280, kHeight = 720;

// The scene that both benchmarks draw. The vehicle pointers refer to objects of the runtime, so
// they are good only as long as it lives.
struct City {
    std::unique_ptr<Runtime> runtime;
    std::vector<SceneObject*> vehicles;
    // Seconds of scene time, moved on by a fixed amount per frame and not by the wall clock, so
    // frame n looks the same in both benchmarks however long frames take.
    double clock = 0;

    City() {
        runtime = std::make_unique<Runtime>();
        runtime->NewScene("BenchCity");
        const Color palette[] = {{0.8f, 0.7f, 0.55f, 1},
                                 {0.55f, 0.6f, 0.7f, 1},
                                 {0.7f, 0.4f, 0.3f, 1},
                                 {0.9f, 0.9f, 0.85f, 1}};
        auto shape = [&](const char* name, Vec3 at, Vec3 scale, Color c,
                         bool isStatic) -> SceneObject& {
            SceneObject& o = runtime->CreateObject(name);
            o.transform.localPosition = at;
            o.transform.localScale = scale;
            o.AddComponent<MeshFilter>().mesh = "Cube";
            auto& r = o.AddComponent<MeshRenderer>();
            r.materials[0].color = c;
            r.isStatic = isStatic;
            return o;
        };
        for (int i = 0; i < kBoxes; ++i) {
            int gx = i % 100, gz = i / 100;
            // Heights run from 3 to 15 in a fixed pattern: i = 1 gives 7919 % 13 = 2 and a height
            // of 5, i = 7 gives 4. The largest product, 9999 * 7919, is about 79 million and fits
            // an int.
            float h = 3.0f + static_cast<float>((i * 7919) % 13);
            shape("Building",
                  {static_cast<float>(gx) * 8 - 400, h / 2, static_cast<float>(gz) * 8 - 100},
                  {5, h, 5}, palette[i % 4], true);
        }
        for (int i = 0; i < kVehicles; ++i) {
            // The position is a placeholder, as MoveVehicles() runs before the first frame is
            // drawn.
            vehicles.push_back(&shape("Vehicle", {0, 1, 0}, {2, 2, 5}, palette[i % 3], false));
        }
        SceneObject& sun = runtime->CreateObject("Sun");
        sun.transform.SetEulerAngles({50, 170, 0});
        sun.AddComponent<Light>().shadows = LightShadows::Hard;
        SceneObject& cam = runtime->CreateObject("Main Camera");
        cam.transform.localPosition = {2, 30, -140};
        cam.transform.SetEulerAngles({15, 0, 0});
        // The last row of buildings is centred at z = 692, which is 832 along z from the camera at
        // -140, so a far plane of 900 still takes it in.
        cam.AddComponent<Camera>().farClipPlane = 900;
    }

    // Each vehicle circles its own grid point at radius 3 and half a radian per second, 0.4
    // radians ahead of the one before. Vehicle 13 circles x = 3 * 8 - 36 = -12, z = 8 - 96 = -88.
    // The grid points lie midway between building rows and columns.
    void MoveVehicles() {
        clock += 1.0 / 60;
        for (int i = 0; i < kVehicles; ++i) {
            float a = static_cast<float>(clock) * 0.5f + static_cast<float>(i) * 0.4f;
            vehicles[static_cast<std::size_t>(i)]->transform.localPosition = {
                static_cast<float>(i % 10) * 8 - 36 + 3 * std::cos(a), 1,
                static_cast<float>(i / 10) * 8 - 96 + 3 * std::sin(a)};
        }
    }
};

// Create() reports through error; RenderCity() takes an empty context as failure and shows that
// text.
struct Gl {
    std::unique_ptr<EglContext> context;
    std::string error;
    Gl() { context = EglContext::Create(error); }
};

// Made on first use and then shared, since the benchmark library may call a benchmark function
// several times.
Gl& TheGl() {
    static Gl gl;
    return gl;
}

void RenderCity(benchmark::State& state, bool shipped) {
    if (!TheGl().context) {
        // Returning here matters: the renderer and target below need a current context.
        state.SkipWithError(("no GL context: " + TheGl().error).c_str());
        return;
    }
    QualitySettings::SetQualityLevel(3);
    City city;
    GlRenderer renderer;
    // These two switches are the only difference between the two benchmarks.
    renderer.options.staticBatching = shipped;
    renderer.options.instancing = shipped;
    GlRenderTarget target(kWidth, kHeight);
    auto frame = [&] {
        city.MoveVehicles();
        renderer.Render(kWidth, kHeight, target.Framebuffer());
        // GL may only queue the draws; waiting for them to finish puts the drawing itself inside
        // the timed frame.
        glFinish();
    };
    frame();  // merging happens once, not per frame
    for (auto _ : state) frame();
    // Plain counters are reported as they stand, so these are the numbers left by the last frame,
    // not sums over the run.
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["staticBatches"] = renderer.Stats().staticBatches;
}

void BM_OneDrawPerBox(benchmark::State& state) { RenderCity(state, false); }
void BM_MergedAndInstanced(benchmark::State& state) { RenderCity(state, true); }

// Frames are slow here, so at least two seconds of them are asked for to steady the average.
BENCHMARK(BM_OneDrawPerBox)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MergedAndInstanced)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The shipped renderer's speed-up in CPU time per frame over the one-call-per-box reference; the
// draw calls of each are in the table.
void PrintRatio(const ::bench::BenchTimes& times) {
    // The leading :: is needed, because inside platform::bench a plain bench:: would name this
    // namespace. Nothing is printed when there is no ratio to be had.
    if (const std::optional<double> ratio =
            times.Ratio("BM_OneDrawPerBox", "BM_MergedAndInstanced", ::bench::Clock::Cpu)) {
        std::printf("  reference / merged CPU time per frame = %.2f\n", *ratio);
    }
}

}  // namespace
}  // namespace platform::bench

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, platform::bench::PrintRatio);
}

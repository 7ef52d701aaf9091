// Frame time of the driving scene in a real window at 1280x720: the player's truck parked on its
// first job in the chase view among the traffic, per quality level, against the same frames drawn
// with the renderer's speed-ups switched off and without the city's traffic; and the city's load
// time from `scene GameScene` to its first drawn frame. Run it under xvfb-run (see the README's
// Benchmarks section); quality levels given as arguments limit it to those.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "game/ui/GameBoot.h"
#include "game/ui/GameRuntime.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/sdl/GameWindowBackend.h"
#include "platform/console/Console.h"
#include "platform/core/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/QualitySettings.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

using Clock = std::chrono::steady_clock;
// Every sample first runs these frames untimed, so that work set off by a new quality level, new
// renderer options or the traffic going away falls outside the timings.
constexpr int kWarmFrames = 20;
constexpr int kTimedFrames = 60;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The times are in milliseconds per frame. While Frames() gathers them, drawCalls and triangles
// hold sums over the timed frames; they become per-frame averages just before it returns.
struct Sample {
    double medianMs = 0, meanMs = 0;
    double drawCalls = 0, triangles = 0;
};

// Holds one game for the whole run, so every sample is taken in the same loaded scene. Open() must
// succeed before the rest is used. The console's callbacks capture this, so a Bench has to stay at
// the address where it was built.
class Bench {
public:
    Bench() {
        game::GameRuntime::Prepare(runtime_, store_, platform::AudioDevice::Output::None);
        platform::WindowOptions window;
        // With vsync on, a swap would wait for the display, and the timings would show its refresh
        // rate instead of the cost of a frame.
        window.vsync = false;
        window.fixedStepSeconds = 1.0 / 60.0;
        backend_ = platform::MakeWindowBackend(runtime_, window);
        platform::ConsoleHost host;
        // Console commands that wait move the game on through the same RunFrame() that the samples
        // time.
        host.frame = [this] { backend_->RunFrame(); };
        host.bootPersistent = [this] { game::GameBoot::EnsureWholeRunObjects(runtime_); };
        console_ = std::make_unique<platform::Console>(runtime_, host);
    }

    // The renderer is looked up only once the window has opened. This one check is what lets
    // Frames() and main() dereference Renderer() without a test of their own.
    bool Open() { return backend_->Open() && Renderer(); }

    // The command's output is kept back and printed only when it fails, so the results stay
    // readable. A false return makes the caller give up.
    bool Run(const std::string& line) {
        std::ostringstream out;
        platform::CommandResult r = console_->RunLine(line, out);
        if (r.status != platform::CommandResult::Status::Ok) {
            std::fprintf(stderr, "'%s' failed: %s %s\n", line.c_str(), out.str().c_str(),
                         r.message.c_str());
            return false;
        }
        return true;
    }

    // Null when there is no graphics backend or when it is of another type than GlRenderer.
    platform::GlRenderer* Renderer() {
        return dynamic_cast<platform::GlRenderer*>(platform::Graphics::Backend());
    }

    // From the scene command to the end of the first frame that drew it.
    double LoadMs() {
        // The clock starts before the command, so work done inside the command and work put off
        // until the first frame both count.
        const auto start = Clock::now();
        // No real duration is negative, so main() can tell a failed load by its sign.
        if (!Run("scene GameScene")) return -1;
        backend_->RunFrame();
        return Ms(Clock::now() - start);
    }

    Sample Frames() {
        for (int i = 0; i < kWarmFrames; ++i) backend_->RunFrame();
        std::vector<double> ms;
        Sample s;
        for (int i = 0; i < kTimedFrames; ++i) {
            const auto start = Clock::now();
            backend_->RunFrame();
            ms.push_back(Ms(Clock::now() - start));
            // The counts are read after the clock has been stopped for this frame, so reading them
            // is not timed.
            s.drawCalls += Renderer()->Stats().drawCalls;
            s.triangles += static_cast<double>(Renderer()->Stats().triangles);
        }
        std::sort(ms.begin(), ms.end());
        // Of 60 sorted timings this takes index 30, the upper of the two middle ones. The median
        // shrugs off a single hitch: 59 frames of 10 ms and one of 610 ms give a median of 10 but
        // a mean of 20.
        s.medianMs = ms[ms.size() / 2];
        s.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
        s.drawCalls /= kTimedFrames;
        s.triangles /= kTimedFrames;
        return s;
    }

private:
    // Members are destroyed in reverse order, so the console and the backend go before the runtime
    // and the store they were set up with. Keep this order.
    platform::MemorySettingsStore store_;
    platform::Runtime runtime_{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    std::unique_ptr<platform::Backend> backend_;
    std::unique_ptr<platform::Console> console_;
};

void Print(const char* what, int level, const Sample& s) {
    std::printf("  level %d %-10s %7.1f ms median %7.1f ms mean %6.0f draws %8.0f triangles\n",
                level, what, s.medianMs, s.meanMs, s.drawCalls, s.triangles);
}

}  // namespace

int main(int argc, char** argv) {
    Bench bench;
    if (!bench.Open()) {
        std::fprintf(stderr, "no window or no renderer (run under xvfb-run -a)\n");
        return 1;
    }
    // The profile is filled in and saved before the scene command, so the job and truck are
    // already chosen when the city loads.
    for (const char* line :
         {"pref clear", "call UserProfile.GetInstance()",
          "set UserProfile.userProfile.lastMissionId \"JOB_PELKAN_1\"",
          "set UserProfile.userProfile.lastSelectedVehicle 0", "call UserProfile.Save()"}) {
        if (!bench.Run(line)) return 1;
    }
    const double loadMs = bench.LoadMs();
    if (loadMs < 0) return 1;
    // The fade and the route search have to be over before sampling, or their work would land in
    // the first level's frames. A failing line ends the run without figures.
    for (const char* line : {"until ScreenFader.instance.action == 0 5 game-seconds",
                             "until RouteCalculator.totalDistance > 0 10 game-seconds",
                             "set #VehicleCameraController.cameraType 1", "run 1 game-seconds"}) {
        if (!bench.Run(line)) return 1;
    }
    std::printf("Driving scene at 1280x720, chase view, truck parked on its first job\n");
    std::printf("  city load, scene command to first drawn frame: %.0f ms\n", loadMs);
    platform::GlRenderer& renderer = *bench.Renderer();
    // This has to be a copy: the loop below overwrites renderer.options and restores them from
    // here.
    const platform::RendererOptions shipped = renderer.options;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) {
        for (int level = 0; level < static_cast<int>(platform::QualitySettings::Presets().size());
             ++level) {
            levels.push_back(level);
        }
    }
    // Runs parallel to levels: entry i is the shipped sample of levels[i]. The second loop relies
    // on one push per level, in order.
    std::vector<Sample> withTraffic;
    for (int level : levels) {
        platform::QualitySettings::SetQualityLevel(level);
        renderer.options = shipped;
        const Sample fast = bench.Frames();
        renderer.options = platform::RendererOptions::Reference();
        const Sample reference = bench.Frames();
        renderer.options = shipped;
        Print("shipped", level, fast);
        Print("reference", level, reference);
        // Above 1 the shipped options are faster: 30 ms against 12 ms prints 2.50.
        std::printf("  level %d reference / shipped frame time = %.2f\n", level,
                    reference.medianMs / fast.medianMs);
        withTraffic.push_back(fast);
    }
    // The same frames with the cars and path vehicles gone and the lights still.
    if (!bench.Run("call TrafficSwitch.SwitchOff()")) return 1;
    // Switching the traffic off comes after all the levels above, which need it on, hence a second
    // pass. The options are still the shipped ones, restored at the end of each round, so the two
    // samples differ only in traffic.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        platform::QualitySettings::SetQualityLevel(levels[i]);
        const Sample empty = bench.Frames();
        Print("no traffic", levels[i], empty);
        // The floor of 1 keeps the division defined if a frame made no draw calls.
        std::printf("  level %d with / without traffic: frame time %.2f, draw calls %.2f\n",
                    levels[i], withTraffic[i].medianMs / empty.medianMs,
                    withTraffic[i].drawCalls / std::max(empty.drawCalls, 1.0));
    }
    return 0;
}

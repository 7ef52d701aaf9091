// A frame that starts one of the radio's songs on OpenAL's null device, against a frame while
// a song plays, and against the frame of old that decoded the whole song first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "BenchTimes.h"
#include "RunWithRatios.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string Song(int i) { return "Sounds/Radio/Songs/song_0" + std::to_string(i % 5 + 1) + ".ogg"; }

// A runtime on the game's content with a radio on the null device (real mixing, no speaker).
struct Radio {
    platform::Runtime runtime{platform::RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    platform::AudioSource* source = nullptr;

    Radio() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        runtime.AddSystem(std::make_unique<platform::AudioDevice>());
        runtime.NewScene("Bench");
        platform::SceneObject& object = runtime.CreateObject("Radio");
        source = &object.AddComponent<platform::AudioSource>();
        source->playOnAwake = false;
        source->clip = Song(0);
        source->Play();
    }
};

Radio& TheRadio() {
    static Radio radio;
    return radio;
}

void BM_FrameWithSongPlaying(benchmark::State& state) {
    Radio& radio = TheRadio();
    for (auto _ : state) radio.runtime.Tick(kFrame);
}

// Each start is a song nobody holds any more, so it is opened anew as in the game.
void BM_FrameStartingSong(benchmark::State& state) {
    Radio& radio = TheRadio();
    int next = 1;
    for (auto _ : state) {
        radio.source->clip = Song(next++);
        radio.source->Play();
        radio.runtime.Tick(kFrame);
    }
    state.counters["streamed"] = radio.source->LoadedClip()->Streamed();
}

void BM_FrameDecodingWholeSong(benchmark::State& state) {
    Radio& radio = TheRadio();
    int next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::ifstream in(LONGHAUL_SOURCE_DIR "/content/resources/" + Song(next++),
                         std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        state.ResumeTiming();
        benchmark::DoNotOptimize(platform::AudioClip::Decode(bytes, "song"));
        radio.runtime.Tick(kFrame);
    }
}

BENCHMARK(BM_FrameWithSongPlaying)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameStartingSong)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_FrameDecodingWholeSong)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void PrintRatios(const bench::BenchTimes& times) {
    const std::optional<double> playing =
        times.Seconds("BM_FrameWithSongPlaying", bench::Clock::Real);
    for (const char* start : {"BM_FrameStartingSong", "BM_FrameDecodingWholeSong"}) {
        const std::optional<double> frame = times.Seconds(start, bench::Clock::Real);
        if (frame && playing) {
            std::printf("  %s = %.3f ms, %.3f ms over a frame while a song plays (%.3f ms)\n",
                        start, *frame * 1e3, (*frame - *playing) * 1e3, *playing * 1e3);
        }
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, PrintRatios); }

// What saving a paint slot costs after the photo is rendered: the JPEG, its Base64 and the whole
// truck's slot list written durably, at the preview size the workshop takes against a photo of
// 2550 x 3300, same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchTimes.h"
#include "RunWithRatios.h"
#include "game/workshop/TruckCustomizationList.h"
#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

// A picture with a photo's detail: a facade texture tiled over the whole size.
platform::Bitmap Photo(int width, int height) {
    const auto tile = platform::ImageCodec::Load(
        LONGHAUL_SOURCE_DIR "/content/resources/Textures/World/FacadeBrick.png");
    platform::Bitmap photo(width, height);
    if (!tile) return photo;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            photo.SetPixel(x, y, tile->Pixel(x % tile->width, y % tile->height));
    return photo;
}

// Three slots, the first saved again each round, as the panel saves: the whole list is written.
void SaveSlot(benchmark::State& state, platform::SettingsStore* store, int width, int height) {
    const platform::Bitmap photo = Photo(width, height);
    game::TruckCustomizationList list;
    list.listOfTruckCustomization.resize(3);
    std::size_t recordLength = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> jpeg = platform::ImageCodec::EncodeJpeg(photo, 75);
        game::TruckCustomization& slot = list.listOfTruckCustomization[0];
        slot.hasData = true;
        slot.previewImageB64 = platform::Base64::Encode(jpeg);
        const std::string record = list.ToText();
        store->SetString("KEY_CUSTOMIZATION_TRUCK_0", record);
        recordLength = record.size();
    }
    state.counters["record_bytes"] = static_cast<double>(recordLength);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("longhaul-slot-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    platform::SqliteSettingsStore store(folder / "settings.sqlite");
    benchmark::RegisterBenchmark("SaveSlot/preview_512x320", SaveSlot, &store, 512, 320)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveSlot/photo_2550x3300", SaveSlot, &store, 2550, 3300)
        ->Unit(benchmark::kMillisecond);
    const int exitCode = bench::RunWithRatios(argc, argv, [](const bench::BenchTimes& times) {
        const auto preview = times.Seconds("SaveSlot/preview_512x320", bench::Clock::Real);
        const auto photo = times.Seconds("SaveSlot/photo_2550x3300", bench::Clock::Real);
        const auto ratio =
            times.Ratio("SaveSlot/photo_2550x3300", "SaveSlot/preview_512x320", bench::Clock::Real);
        if (!preview || !photo || !ratio) return;
        std::printf("  save at 512x320 %.2f ms, at 2550x3300 %.1f ms: large / preview = %.1fx\n",
                    *preview * 1e3, *photo * 1e3, *ratio);
    });
    std::filesystem::remove_all(folder);
    return exitCode;
}

// Fuzz target for the renderer's readers of packaged data: image files, mesh files,
// material files and a scene's environment. Any bytes must give a value or a log line.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace platform;
    longhaul::fuzz::QuietLog();
    ImageCodec::Decode(std::span<const uint8_t>(data, size));
    Json j = Json::parse(data, data + size, nullptr, false);
    if (!j.is_discarded()) {
        MeshLibrary::FromJson(j, "fuzz");
        RenderSettings::FromEnvironment(j, "fuzz");
        Material m;
        FieldContext ctx;
        FieldCodec<Material>::FromJson(m, j, ctx);
    }
    Log::Clear();
    return 0;
}

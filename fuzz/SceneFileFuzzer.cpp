// Fuzzes the scene loader on a scene file's bytes, built a little at a time as a background
// load builds it; its prefabs and includes come from the committed content.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    static platform::Runtime runtime(platform::RuntimeOptions{ContentDir()});
    platform::SceneBuild build("Fuzz", "scene 'Fuzz'");
    if (build.Parse(AsText(data, size))) {
        // Small steps, so that every boundary between structure and fields is crossed.
        while (!build.Step(16)) {
        }
    }
    // A failed build's half-made scene is torn down as well.
    build.TakeScene().reset();
    return 0;
}

// Fuzzes the prefab builder on a prefab file's bytes, parsed the way the resource cache
// parses one; nested prefabs come from the committed content.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    static platform::Runtime runtime(platform::RuntimeOptions{ContentDir()});
    platform::Json prefab = platform::Json::parse(AsText(data, size), nullptr, false);
    if (prefab.is_discarded()) return 0;
    std::string error;
    auto tree = platform::SceneBuild::BuildPrefab(prefab, "prefab 'Fuzz'", error);
    Require((tree == nullptr) == !error.empty(),
            "a prefab either fails with a message or gives a tree");
    return 0;
}

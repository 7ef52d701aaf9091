// Resolves the user's data folder from the command line and the environment.
#include "DataFolder.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Picks the data folder from sources in a fixed order: the explicit path, XDG_DATA_HOME, HOME,
// then a relative fallback. Variables are read through a function the caller can replace, so the
// choice need not depend on the real process environment. Nothing is created on disk here.
constexpr const char* kAppFolder = "longhaul";

std::optional<std::filesystem::path> AbsoluteVariable(const DataFolder::Environment& environment,
                                                      const char* name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& explicitFolder,
                                          const Environment& environment) {
    if (!explicitFolder.empty()) return explicitFolder.lexically_normal();
    if (auto dataHome = AbsoluteVariable(environment, "XDG_DATA_HOME")) {
        // "/srv/./data" gives "/srv/data/longhaul"; this works on the text alone and resolves no
        // symbolic links.
        return (*dataHome / kAppFolder).lexically_normal();
    }
    if (auto home = AbsoluteVariable(environment, "HOME")) {
        return (*home / ".local" / "share" / kAppFolder).lexically_normal();
    }
    std::filesystem::path fallback = "longhaul-data";
    Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is an absolute path; using ",
                 fallback, " in the working directory");
    return fallback;
}

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null; a variable set to empty text still returns a
    // value.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace platform

// The table of named off-screen targets.
#include "RenderTargetLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "RenderSettings.h"

namespace platform {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, RenderTargetDesc, std::less<>> targets;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void RenderTargetLibrary::Define(const std::string& name, int width, int height) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.targets[name] = {name, std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)};
}

std::optional<RenderTargetDesc> RenderTargetLibrary::Find(std::string_view name) {
    // The active scene's own targets are defined when its settings are first read.
    RenderSettings::Current();
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.targets.find(name);
    if (it == s.targets.end()) return std::nullopt;
    return it->second;
}

void RenderTargetLibrary::Clear() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.targets.clear();
}

}  // namespace platform

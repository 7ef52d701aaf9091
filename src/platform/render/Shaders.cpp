// Shader names to kinds.
#include "Shaders.h"

#include <array>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

// Turns a shader name into a kind by an exact, case-sensitive comparison with a fixed table, where
// two names share Unlit. Any other name falls back to Standard.
ShaderKind Shaders::Resolve(std::string_view name) {
    static const std::array<std::pair<std::string_view, ShaderKind>, 8> kNames = {{
        {kStandard, ShaderKind::Standard},
        {kLegacyDiffuse, ShaderKind::LegacyDiffuse},
        {kAlphaDiffuse, ShaderKind::AlphaDiffuse},
        {kUnlit, ShaderKind::Unlit},
        {kUnlitColor, ShaderKind::Unlit},
        {kUnlitTransparent, ShaderKind::UnlitTransparent},
        {kSkyGradient, ShaderKind::SkyGradient},
        {kSkyPanoramic, ShaderKind::SkyPanoramic},
    }};
    for (const auto& [n, kind] : kNames) {
        if (n == name) return kind;
    }
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    // Guards only the set of reported names; the table is constant, so known names have already
    // returned without taking the lock.
    std::lock_guard lock(mutex);
    if (reported.emplace(name).second)
        Log::Warning("unknown shader '", name, "', drawn as Standard");
    return ShaderKind::Standard;
}

}  // namespace platform

// Off-screen targets by name: cameras render into them (minimap, mirror, a reduced-resolution
// view), and UI images show them by the same name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct RenderTargetDesc {
    std::string name;
    int width = 256;
    int height = 256;
};

class RenderTargetLibrary {
public:
    // Sizes are clamped to 1..8192; redefining a name resizes it.
    static void Define(const std::string& name, int width, int height);
    // Includes the targets the active scene's environment defines.
    static std::optional<RenderTargetDesc> Find(std::string_view name);
    static void Clear();
};

}  // namespace platform

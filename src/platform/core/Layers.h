// Named rendering and physics layers (0..31) shared by scene files, cameras and ray casts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 for a name that is not a layer.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace platform

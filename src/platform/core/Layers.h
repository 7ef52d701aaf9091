// Rendering and physics layers (0..31) shared by scene files, cameras and ray casts; their
// names are those of the current runtime's layer table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "LayerTable.h"

namespace platform {

class Layers {
public:
    static constexpr int kCount = LayerTable::kCount;
    // -1 for a name that is not a layer, and for every name while no runtime runs.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // False while no runtime runs or its content gave no layer names.
    static bool HasNames();
    static uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace platform

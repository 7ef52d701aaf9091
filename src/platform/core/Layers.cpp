// The fixed layer table; the game's layers sit at 8 and above.
#include "Layers.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Minimap", "CabinExternal", "Truck", "NPC", "Terrain", "Road", "Building", "Trigger",
    "Trailer", "Cabin", "Mirror", "Vegetation", "", "", "", "",
    "", "", "", "", "", "", "", ""};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (kNames[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return std::string(kNames[layer]);
}

}  // namespace platform

// The names of the 32 rendering and physics layers, read from the content's layer file
// (content/layers.json): the platform names no layer itself.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class LayerTable {
public:
    static constexpr int kCount = 32;

    // An empty table, with a log line naming the file and the fault, when the file cannot be
    // read or is not {"layers": {"NAME": NUMBER, ...}} with numbers 0..31 used once each.
    static LayerTable FromFile(const std::filesystem::path& file);
    static LayerTable FromText(std::string_view text, std::string_view label);

    bool Empty() const;
    // -1 for a name that is not a layer.
    int NameToLayer(std::string_view name) const;
    // Empty for a number without a name.
    std::string LayerToName(int layer) const;

private:
    std::array<std::string, kCount> names_;
};

}  // namespace platform

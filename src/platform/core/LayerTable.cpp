// Reading the layer file; any fault leaves the whole table empty rather than half of it.
#include "LayerTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Json.h"
#include "Log.h"

namespace platform {

// Turns a JSON object of layer names into a fixed array indexed by layer number and looks names up
// in both directions. FromFile reads the whole file and hands it to FromText, which checks each
// entry before storing it. An empty string marks a number without a name, a rule that Empty,
// NameToLayer and the duplicate check all rest on.
LayerTable LayerTable::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("layer names ", file.string(), ": cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

LayerTable LayerTable::FromText(std::string_view text, std::string_view label) {
    // The false makes a syntax error come back as a discarded value instead of an exception.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("layers") ||
        !root["layers"].is_object()) {
        Log::Error("layer names ", label, ": not a {\"layers\": {\"NAME\": NUMBER}} object");
        return {};
    }
    LayerTable table;
    for (const auto& [name, number] : root["layers"].items()) {
        // The type test must precede get, which throws on a string; 3.0 is refused as well, being
        // a float.
        if (name.empty() || !number.is_number_integer() || number.get<long long>() < 0 ||
            number.get<long long>() >= kCount) {
            Log::Error("layer names ", label, ": \"", name, "\": ", number.dump(),
                       " is not a named layer 0..", kCount - 1);
            return {};
        }
        std::string& slot = table.names_[number.get<std::size_t>()];
        if (!slot.empty()) {
            Log::Error("layer names ", label, ": layer ", number.dump(), " is both \"", slot,
                       "\" and \"", name, "\"");
            return {};
        }
        slot = name;
    }
    return table;
}

bool LayerTable::Empty() const {
    return std::all_of(names_.begin(), names_.end(),
                       [](const std::string& name) { return name.empty(); });
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

std::string LayerTable::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return "";
    return names_[static_cast<std::size_t>(layer)];
}

}  // namespace platform

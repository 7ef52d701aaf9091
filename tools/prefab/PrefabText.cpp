// The line layouts of generated files.
#include "PrefabText.h"

namespace game::prefab {

// Turns JSON into text that ends in a newline. Format relies on the recursive Write, which spreads
// only objects with a "children" key over several lines and dumps anything else on one.
std::string PrefabText::Format(const Json& root) {
    std::string out;
    Write(root, 0, out);
    out += '\n';
    return out;
}

std::string PrefabText::List(const Json& list) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += "  " + list[i].dump() + (i + 1 < list.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

std::string PrefabText::Indented(const Json& root) { return root.dump(1) + '\n'; }

// Adds no newline of its own, so the caller can still put a comma after the object.
void PrefabText::Write(const Json& object, int depth, std::string& out) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    if (!object.is_object() || !object.contains("children")) {
        out += pad + object.dump();
        return;
    }
    out += pad + '{';
    for (const auto& [key, value] : object.items()) {
        if (key == "children") continue;
        // Dumping the key quotes and escapes it. The trailing comma is valid because "children" is
        // written last, wherever it stood in the object.
        out += Json(key).dump() + ": " + value.dump() + ", ";
    }
    const Json& children = object["children"];
    if (children.empty()) {
        out += "\"children\": []}";
        return;
    }
    out += "\"children\": [\n";
    for (std::size_t i = 0; i < children.size(); ++i) {
        Write(children[i], depth + 1, out);
        out += i + 1 < children.size() ? ",\n" : "\n";
    }
    out += pad + "]}";
}

}  // namespace game::prefab

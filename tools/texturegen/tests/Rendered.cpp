// Draws each catalogue design at most once for the whole test program.
#include "Rendered.h"

#include <gtest/gtest.h>

#include <map>

namespace texturegen {

// Finds a design by name, draws it and keeps it in a static map, so that later calls return the
// same object. The returned pointer stays valid as more designs are added, because std::map does
// not move its elements. An unknown name returns null after recording the failure.
const RenderedDesign* Rendered(const std::string& name) {
    static std::map<std::string, RenderedDesign> drawn;
    if (auto it = drawn.find(name); it != drawn.end()) return &it->second;
    for (const Design& design : Catalogue()) {
        if (design.name != name) continue;
        auto canvas = std::make_shared<Canvas>(design.width, design.height, design.alpha);
        design.draw(*canvas);
        return &drawn.emplace(name, RenderedDesign{design, canvas}).first->second;
    }
    ADD_FAILURE() << "no texture named " << name;
    return nullptr;
}

std::vector<std::string> TilingDesignNames() {
    std::vector<std::string> names;
    for (const Design& design : Catalogue()) {
        if (design.tiling != Tiling::None) names.push_back(design.name);
    }
    return names;
}

}  // namespace texturegen

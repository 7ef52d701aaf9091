// Materials by name: registered from code or read from content/resources/Materials/NAME.json
// (a JSON object of material fields), so scenes can share one look.
#pragma once

#include <optional>
#include <string_view>

#include "Material.h"

namespace platform {

class MaterialLibrary {
public:
    // None (logged once per name) when no material has that name.
    static std::optional<Material> Find(std::string_view name);
    // Replaces any material of the same name.
    static void Register(Material material);
    static void Clear();
};

}  // namespace platform

// One paint of a truck: every renderer material of that truck carrying the paint's name.
// Materials are values here, so reading and writing the paint goes through all of them at once.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct PaintMaterial {
    platform::Ref<platform::SceneObject> truck;
    std::string name;  // "Paint01" or "Paint02" on the truck models

    // The colour of the first such material under the truck (inactive parts included);
    // white (the default colour) when the truck is gone or has none.
    platform::Color GetColor() const;
    // Gives every such material under the truck this colour; false when there was none.
    bool SetColor(platform::Color color) const;
    bool IsSet() const { return truck && !name.empty(); }
};

}  // namespace game

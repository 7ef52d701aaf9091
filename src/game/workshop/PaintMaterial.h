// One paint of a truck: every renderer material of that truck carrying the paint's name.
// Materials are values here, so reading and writing the paint goes through all of them at once.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MaterialGroup.h"

namespace game {

struct PaintMaterial {
    PaintMaterial() = default;
    PaintMaterial(platform::Ref<platform::SceneObject> truckObject, std::string materialName)
        : truck(std::move(truckObject)), name(std::move(materialName)) {}

    platform::Ref<platform::SceneObject> truck;
    std::string name;  // "Paint01" or "Paint02" on the truck models

    // The colour of the first such material under the truck (inactive parts included);
    // white (the default colour) when the truck is gone or has none.
    platform::Color GetColor() const;
    // Gives every such material under the truck this colour; false when there was none.
    bool SetColor(platform::Color color) const;
    bool IsSet() const { return truck && !name.empty(); }

private:
    // The truck's materials, looked up on first use and again when scene files or the
    // console point the fields elsewhere; null without a truck.
    const platform::MaterialGroup* Group() const;

    mutable std::optional<platform::MaterialGroup> group_;
    mutable platform::Ref<platform::SceneObject> groupTruck_;
};

}  // namespace game

// One paintable truck of the workshop: its model in the garage, the names of its two paint
// materials and its four decal projectors.
#pragma once

#include <string>
#include <vector>

#include "PaintMaterial.h"
#include "game/core/DecalPosition.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DecalProjector.h"

namespace game {

struct TruckPaint {
    platform::Ref<platform::SceneObject> truck;
    // Entry 0 names the first paint, entry 1 the second; only these two are edited.
    std::vector<std::string> listOfMaterials{"Paint01", "Paint02"};
    // Indexed by DecalPosition.
    std::vector<platform::Ref<platform::DecalProjector>> listOfDecals;

    // Paint `index` of this truck; unset (no truck) past the list.
    PaintMaterial Material(int index) const;
    // The projector at that place; null when the list lacks it.
    platform::DecalProjector* Decal(DecalPosition position) const;
    // Puts the texture on the decal at that place, shows it and projects it anew.
    void ShowDecal(DecalPosition position, const std::string& texture) const;
    void HideDecal(DecalPosition position) const;
};

}  // namespace game

// Puts a saved look on a truck's two paints and four decals, and reads a decal's name for a
// slot: the one way both the workshop and the road apply a look.
#pragma once

#include <array>
#include <string>

#include "PaintMaterial.h"
#include "TruckCustomization.h"
#include "game/core/DecalPosition.h"
#include "platform/render/DecalProjector.h"

namespace game {

class TruckLookPainter {
public:
    // Indexed by DecalPosition; a null entry is a place the truck lacks.
    using Decals = std::array<platform::DecalProjector*, 4>;

    // Paints 0 and 1 take the look's colours; each decal with a readable texture of its name is
    // shown and projected anew, any other is hidden (a missing texture would draw as a white
    // box). The right door takes the "Right" image of a "Left" door name when there is one.
    static void Wear(const TruckCustomization& look, const PaintMaterial& paint0,
                     const PaintMaterial& paint1, const Decals& decals);
    // The name a slot keeps for the decal: its texture's name in the decal folder, or empty
    // when it is hidden, missing, or shows a texture from elsewhere.
    static std::string DecalName(const platform::DecalProjector* decal);
};

}  // namespace game

// The record's lookups and its fields for scene files.
#include "TruckPaint.h"

#include "platform/core/Reflection.h"

namespace game {

PaintMaterial TruckPaint::Material(int index) const {
    // A default PaintMaterial stands for "no such paint", so callers get a value back for a bad
    // index too.
    if (index < 0 || index >= static_cast<int>(listOfMaterials.size())) return {};
    return PaintMaterial{truck, listOfMaterials[static_cast<std::size_t>(index)]};
}

platform::DecalProjector* TruckPaint::Decal(DecalPosition position) const {
    const auto index = static_cast<std::size_t>(position);
    // The cast is unsigned, so one comparison with the list's size covers every out-of-range
    // position.
    return index < listOfDecals.size() ? listOfDecals[index].Get() : nullptr;
}

void TruckPaint::ShowDecal(DecalPosition position, const std::string& texture) const {
    platform::DecalProjector* decal = Decal(position);
    if (!decal) return;
    // The string goes to the projector unchecked: it is a texture resource, folder included, not
    // the bare name that a slot keeps.
    decal->texture = texture;
    decal->SetEnabled(true);
    decal->Rebuild();
}

void TruckPaint::HideDecal(DecalPosition position) const {
    // Only the projector is switched off; its texture stays until the next ShowDecal.
    if (platform::DecalProjector* decal = Decal(position)) decal->SetEnabled(false);
}

LONGHAUL_REGISTER_RECORD(TruckPaint) {
    type.Field("truck", &TruckPaint::truck)
        .Field("listOfMaterials", &TruckPaint::listOfMaterials)
        .Field("listOfDecals", &TruckPaint::listOfDecals);
}

}  // namespace game

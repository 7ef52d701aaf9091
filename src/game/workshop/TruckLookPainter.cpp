// Decal textures are looked up by name through the confined decal loader only.
#include "TruckLookPainter.h"

#include "game/core/Constants.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Door, hood and bumper names all end here. An absent projector is skipped before the lookup, so a
// truck without that place logs nothing.
void ShowOrHide(platform::DecalProjector* decal, const std::string& name) {
    if (!decal) return;
    const std::optional<DecalTexture> texture =
        name.empty() ? std::nullopt : Constants::LoadDecalTexture(name);
    // An empty name is the ordinary "no decal" and hides quietly; only a name that finds no
    // texture is worth a warning. The old texture stays on the hidden projector.
    if (!texture) {
        if (!name.empty()) platform::Log::Warning("decal '", name, "': no such texture; hidden");
        decal->SetEnabled(false);
        return;
    }
    decal->texture = texture->resource;
    decal->SetEnabled(true);
    decal->Rebuild();
}

// "FlamesLeft" -> "FlamesRight" when that image exists: a door pair faces the rear on both sides.
std::string RightDoorName(const std::string& doorName) {
    constexpr std::string_view kLeft = "Left";
    if (!doorName.ends_with(kLeft)) return doorName;
    std::string right = doorName.substr(0, doorName.size() - kLeft.size()) + "Right";
    // The lookup serves only to test that the image exists. "FlamesLeft" loses its last 4
    // characters and becomes "FlamesRight"; without that image the right door repeats
    // "FlamesLeft".
    return Constants::LoadDecalTexture(right) ? right : doorName;
}

}  // namespace

void TruckLookPainter::Wear(const TruckCustomization& look, const PaintMaterial& paint0,
                            const PaintMaterial& paint1, const Decals& decals) {
    // A look with fewer than two colours leaves both paints alone, so a truck is never half
    // repainted.
    if (look.listOfColors.size() >= 2) {
        paint0.SetColor(look.listOfColors[0]);
        paint1.SetColor(look.listOfColors[1]);
    }
    const auto at = [&decals](DecalPosition place) {
        return decals[static_cast<std::size_t>(place)];
    };
    ShowOrHide(at(DecalPosition::left), look.decalTextuteDoor);
    ShowOrHide(at(DecalPosition::right), look.decalTextuteDoor.empty()
                                             ? look.decalTextuteDoor
                                             : RightDoorName(look.decalTextuteDoor));
    ShowOrHide(at(DecalPosition::hood), look.decalTextuteHood);
    ShowOrHide(at(DecalPosition::bumper), look.decalTextuteBumper);
}

std::string TruckLookPainter::DecalName(const platform::DecalProjector* decal) {
    // Hiding a decal keeps its texture, so without the Enabled test a hidden decal would be read
    // back as the last one shown.
    if (!decal || !decal->Enabled()) return {};
    const std::string_view folder = Constants::DECAL_FOLDER;
    if (!decal->texture.starts_with(folder)) return {};
    return decal->texture.substr(folder.size());
}

}  // namespace game

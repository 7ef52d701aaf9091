// Where each decal lands. The box is centred on the painted surface and reaches a little in
// front of it and behind it, so it catches the stripe and the slight slope of a bonnet too.
#include "DecalMounts.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

constexpr float kDepth = 0.4f;        // projection depth of every box
constexpr float kBumperDecal = 0.2f;  // height of the bumper decal, under the headlamps

// A box of `aspect` that fills at most `fill` of a panel of `width` by `height`.
Vec Fitted(float width, float height, float aspect, float fill) {
    const float w = std::min(width, height * aspect) * fill;
    return {w, w / aspect, kDepth};
}

}  // namespace

DecalMounts::DecalMounts(const TruckModel& model, const TruckLayout& t) : type_(model.type) {
    const float halfWidth = model.width * 0.5f;
    const float cabMidZ = (t.cabFront + t.cabBack) * 0.5f;
    const float doorY = (t.cabBottom + t.beltLine) * 0.5f;
    const Vec door = Fitted(model.cabLength, t.beltLine - t.cabBottom, kPanelAspect, 0.8f);
    // Seen from either side the decal's top is up and its right edge towards the rear (left
    // door) or the front (right door), so door pairs are drawn mirrored.
    mounts_.push_back({"DecalLeft", "decal-left", {-halfWidth, doorY, cabMidZ}, {0, 90, 0}, door});
    mounts_.push_back(
        {"DecalRight", "decal-right", {halfWidth, doorY, cabMidZ}, {0, -90, 0}, door});

    if (model.cab == CabShape::Bonnet) {
        // Projected down onto the bonnet, its top edge towards the front: it reads from the
        // driver's seat and from behind the truck.
        const float topWidth = model.width * 0.78f - 0.1f, topLength = model.bonnetLength - 0.1f;
        mounts_.push_back({"DecalHood",
                           "decal-hood",
                           {0, t.bonnetTop + TruckLayout::kBonnetPanel * 0.5f,
                            t.Z(model.bonnetLength * 0.5f) - 0.05f},
                           {90, 0, 0},
                           Fitted(topWidth, topLength, kPanelAspect, 0.85f)});
    } else {
        // The badge panel between the low grille and the windshield.
        const float panel = t.beltLine - t.grilleTop - 0.04f;
        mounts_.push_back({"DecalHood",
                           "decal-hood",
                           {0, t.grilleTop + panel * 0.5f, t.cabFront},
                           {0, 180, 0},
                           Fitted(model.width * 0.75f, panel, kPanelAspect, 0.95f)});
    }

    // On the bumper's lower part, clear of the headlamps a cab-over carries at its top.
    const float bumperBottom = t.bumperY - TruckLayout::kBumperHeight * 0.5f;
    const Vec bumper = Fitted(model.width * 0.72f, kBumperDecal, kBumperAspect, 1.0f);
    mounts_.push_back({"DecalBumper",
                       "decal-bumper",
                       {0, bumperBottom + 0.035f + bumper.y * 0.5f, t.bumperFront},
                       {0, 180, 0},
                       bumper});
}

Json DecalMounts::Points(const std::string& truckId) const {
    Json group = PrefabParts::Group("Decals", "Truck");
    for (const Mount& m : mounts_) {
        Json projector = {{"type", "DecalProjector"},
                          {"enabled", false},
                          {"fields",
                           {{"texture", ""},
                            {"color", Json::array({1.0, 1.0, 1.0, 1.0})},
                            {"size", PrefabParts::Array(m.size)},
                            {"target", {{"ref", truckId}}}}}};
        Json mount = PrefabParts::Group(m.name, "Truck", m.position, m.euler);
        mount["components"] = Json::array({projector});
        PrefabParts::AddChild(group, PrefabParts::WithId(m.id, mount));
    }
    return group;
}

Json DecalMounts::CustomLook() const {
    Json fields = {{"vehicleType", static_cast<int>(type_)}};
    const char* fieldNames[] = {"decalLeft", "decalRight", "decalHood", "decalBumper"};
    for (std::size_t i = 0; i < mounts_.size() && i < std::size(fieldNames); ++i)
        fields[fieldNames[i]] = {{"ref", mounts_[i].id}, {"component", "DecalProjector"}};
    fields["listOfMaterials"] = Json::array({"Paint01", "Paint02"});
    return {{"type", "CreateCustomDecal"}, {"fields", std::move(fields)}};
}

}  // namespace game

// A truck's paint as a material group, kept while the truck and the paint's name stay.
#include "PaintMaterial.h"

#include "platform/core/Reflection.h"

namespace game {

// Reading and writing a paint share one material group, built on first use and kept in mutable
// members so that the const accessors can fill it.
const platform::MaterialGroup* PaintMaterial::Group() const {
    if (!truck) return nullptr;
    // Truck and name are public fields, so both are compared on each call; a change to either
    // rebuilds the group.
    if (!group_ || groupTruck_ != truck || group_->Name() != name) {
        group_.emplace(*truck, name);
        groupTruck_ = truck;
    }
    return &*group_;
}

platform::Color PaintMaterial::GetColor() const {
    const platform::MaterialGroup* group = Group();
    return group ? group->GetColor() : platform::Color{};
}

bool PaintMaterial::SetColor(platform::Color color) const {
    const platform::MaterialGroup* group = Group();
    return group && group->SetColor(color);
}

LONGHAUL_REGISTER_RECORD(PaintMaterial) {
    type.Field("truck", &PaintMaterial::truck)
        .Field("name", &PaintMaterial::name)
        .Operation("GetColor", &PaintMaterial::GetColor)
        .Operation("SetColor", &PaintMaterial::SetColor);
}

}  // namespace game

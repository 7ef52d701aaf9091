// The per-type table; the preview photo is not needed on the road, so it is not copied.
#include "TruckLooks.h"

namespace game {

std::array<std::optional<TruckCustomization>, TruckLooks::kTruckCount> TruckLooks::looks_;

void TruckLooks::Set(int truckType, const TruckCustomization& look) {
    if (truckType < 0 || truckType >= kTruckCount || !look.hasData) return;
    TruckCustomization copy = look;
    copy.previewImageB64.clear();
    looks_[static_cast<std::size_t>(truckType)] = std::move(copy);
}

const TruckCustomization* TruckLooks::Get(int truckType) {
    if (truckType < 0 || truckType >= kTruckCount) return nullptr;
    const auto& look = looks_[static_cast<std::size_t>(truckType)];
    return look ? &*look : nullptr;
}

void TruckLooks::Clear() { looks_.fill(std::nullopt); }

}  // namespace game

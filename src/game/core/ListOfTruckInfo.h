// The truck catalogue the store sells, kept alive across scene changes.
#pragma once

#include <vector>

#include "TruckInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class ListOfTruckInfo : public platform::Behaviour {
public:
    // Price of a truck the catalogue does not list: more than any cash can pay.
    static constexpr int kUnlistedPrice = 2147483647;

    std::vector<TruckInfo> info;  // in the order the store shows them

    // The live catalogue: the last one created.
    static platform::Ref<ListOfTruckInfo> Instance;

    void Awake() override;
    bool WantsFrameHooks() const override { return false; }

    // The price of the first entry of that type, or kUnlistedPrice.
    int GetTruckPrice(VehicleType vehicleType) const;
};

}  // namespace game

// Catalogue start-up and price lookup.
#include "ListOfTruckInfo.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace game {

// Publishes the truck catalogue through a static reference and answers price queries from its
// list. Awake sets that reference, so Instance refers to no catalogue before then.
platform::Ref<ListOfTruckInfo> ListOfTruckInfo::Instance;

void ListOfTruckInfo::Awake() {
    if (platform::Runtime* runtime = platform::Runtime::Current())
        runtime->DontDestroyOnLoad(Owner());
    Instance = this;
}

int ListOfTruckInfo::GetTruckPrice(VehicleType vehicleType) const {
    // An empty list also ends in kUnlistedPrice; that is the largest 32-bit int, so adding to it
    // overflows.
    auto entry = std::ranges::find(info, vehicleType, &TruckInfo::vehicleType);
    return entry != info.end() ? entry->price : kUnlistedPrice;
}

LONGHAUL_REGISTER_TYPE(ListOfTruckInfo) {
    type.Base<platform::Behaviour>()
        .Field("info", &ListOfTruckInfo::info)
        .Static("Instance", &ListOfTruckInfo::Instance)
        .Operation("GetTruckPrice", &ListOfTruckInfo::GetTruckPrice);
}

}  // namespace game

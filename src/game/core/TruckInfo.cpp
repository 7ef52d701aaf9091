// Reflection of the catalogue entry, so scene data can fill it.
#include "TruckInfo.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_RECORD(TruckInfo) {
    type.Field("name", &TruckInfo::name)
        .Field("vehicleType", &TruckInfo::vehicleType)
        .Field("price", &TruckInfo::price);
}

}  // namespace game

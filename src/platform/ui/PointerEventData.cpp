// Registered as a record so bound operations can take the event as their argument.
#include "PointerEventData.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_RECORD(PointerEventData) {
    type.Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("pointerId", &PointerEventData::pointerId);
}

}  // namespace platform

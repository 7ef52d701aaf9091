// Registration of the pointer-event trigger for scene files.
#include "EventTrigger.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_TYPE(EventTrigger) {
    type.Base<Component>()
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag)
        .Field("onPointerUp", &EventTrigger::onPointerUp);
}

}  // namespace platform

// The marker's reflected event.
#include "ObjectTrigger.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(ObjectTrigger) {
    type.Base<platform::Behaviour>().Field("onEnter", &ObjectTrigger::onEnter);
}

}  // namespace game

// The detach and its registration.
#include "RemoveParent.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void RemoveParent::OnEnable() { Owner().SetParent(nullptr, true); }

LONGHAUL_REGISTER_TYPE(RemoveParent) { type.Base<platform::Behaviour>(); }

}  // namespace game

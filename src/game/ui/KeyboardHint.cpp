// Hiding the hint's object on touch-only devices.
#include "KeyboardHint.h"

#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void KeyboardHint::Awake() {
    if (!platform::Device::IsDesktop()) Owner().SetActive(false);
}

LONGHAUL_REGISTER_TYPE(KeyboardHint) { type.Base<platform::Behaviour>(); }

}  // namespace game

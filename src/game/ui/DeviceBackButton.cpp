// The back key's once-per-press check and what a press does.
#include "DeviceBackButton.h"

#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/MessageDispatch.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

// Turns the held state of the back key into one action per press. Update polls the key and uses
// the blocked flag to let only the first held frame through to performAcition, which quits or
// messages the target object.
void DeviceBackButton::Update() {
    // Every device has the key: a phone's system back key or a desktop's Escape.
    if (!platform::Input::GetKey(platform::Input::kBackKey)) {
        // Only a frame with the key up re-arms it: held for three frames, the key acts on the
        // first and is ignored on the other two.
        blocked = false;
        return;
    }
    if (blocked) return;
    // Set before acting, so the press counts as used even when the action finds no target.
    blocked = true;
    performAcition();
}

void DeviceBackButton::performAcition() {
    if (action == Action::exit) {
        platform::Device::Quit();
        return;
    }
    platform::SceneObject* target = targetObject.Get();
    if (!target) {
        platform::Log::Warning("DeviceBackButton on ", Owner().Path(), ": no target object for ",
                               functionTarget);
        return;
    }
    // The empty Json stands for no argument, as functionTarget names an operation that takes none.
    platform::MessageDispatch::Deliver(platform::MessageDispatch::Receivers(*target, false),
                                       functionTarget, platform::Json());
}

LONGHAUL_REGISTER_TYPE(DeviceBackButton) {
    type.Base<platform::Behaviour>()
        .Field("action", &DeviceBackButton::action)
        .Field("targetObject", &DeviceBackButton::targetObject)
        .Field("functionTarget", &DeviceBackButton::functionTarget)
        .Field("blocked", &DeviceBackButton::blocked)
        .Operation("performAcition", &DeviceBackButton::performAcition);
}

}  // namespace game

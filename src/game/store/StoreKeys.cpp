// The store's keys and pad buttons, pressed through the widgets.
#include "StoreKeys.h"

#include "StoreController.h"
#include "game/ui/AnyKeyDown.h"
#include "game/ui/TruckStoreTutorial.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

void Press(const platform::Ref<platform::Button>& button) {
    if (button) button->Press();
}

// Switches the toggle on as a tap would; a tap on one already on would switch it off.
void Choose(const platform::Ref<platform::Toggle>& toggle) {
    if (toggle && !toggle->isOn) toggle->Tap();
}

}  // namespace

void StoreKeys::Update() {
    StoreController* controller = store.Get();
    if (!controller || (tutorial && tutorial->HoldsTheKeys())) return;
    if (AnyKeyDown({"Left", "GamepadDpadLeft", "GamepadLeftShoulder"}))
        Press(controller->buttonPrevious);
    if (AnyKeyDown({"Right", "GamepadDpadRight", "GamepadRightShoulder"}))
        Press(controller->buttonNext);
    if (AnyKeyDown({"Return", "GamepadA"})) {
        const platform::Ref<platform::Button>& buy = controller->buttonBuy;
        Press(buy && buy->Owner().ActiveInHierarchy() ? buy : controller->buttonSelect);
    }
    if (AnyKeyDown({"GamepadX"})) Choose(controller->toggleSteeringWheels);
    if (AnyKeyDown({"GamepadY"})) Choose(controller->toggleAccelerometer);
}

LONGHAUL_REGISTER_TYPE(StoreKeys) {
    type.Base<platform::Behaviour>()
        .Field("store", &StoreKeys::store)
        .Field("tutorial", &StoreKeys::tutorial);
}

}  // namespace game

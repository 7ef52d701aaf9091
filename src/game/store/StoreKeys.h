// Keyboard and gamepad for the store: the keys press the store's own buttons and toggles, so
// they do exactly what a tap does (a browse button that is not interactable ignores its key).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class StoreController;
class TruckStoreTutorial;

class StoreKeys : public platform::Behaviour {
public:
    platform::Ref<StoreController> store;
    // While the store's tutorial is up the keys are its own: Return goes to its next button.
    platform::Ref<TruckStoreTutorial> tutorial;

    // Left / Right arrows, the pad's d-pad or shoulders browse; Return or pad A buys or
    // selects; pad X and Y choose the steering wheel or tilt.
    void Update() override;
};

}  // namespace game

// Blinks a text label, showing and hiding it, while the element is active.
#pragma once

#include "ActiveRepeat.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class BlinkText : public platform::Behaviour {
public:
    platform::Ref<platform::Text> text;
    float interval = 0.5f;  // seconds the label stays shown or hidden

    // Shows the label when hidden, hides it when shown.
    void performAction();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }

private:
    ActiveRepeat repeat_{"performAction"};
};

}  // namespace game

// A button that shows its state by its label's colour alone: the normal colour while usable,
// the disabled colour while not, and no tint on its background.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class ButtonWithLabel : public platform::Button {
public:
    // None: the text of the child named "Text", found on first use.
    platform::Ref<platform::Text> text;

    platform::Text* GetText();

protected:
    void DoStateTransition(platform::SelectionState state) override;
};

}  // namespace game

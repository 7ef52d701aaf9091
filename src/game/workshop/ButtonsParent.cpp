// Every background of the row back to white.
#include "ButtonsParent.h"

#include "platform/core/Reflection.h"

namespace game {

void ButtonsParent::ClearSelection() {
    for (const platform::Ref<platform::Image>& background : listOfButtonBackground) {
        // Empty entries are skipped. Choose relies on this running first, then tints its own
        // background green.
        if (background) background->color = platform::Color{};
    }
}

LONGHAUL_REGISTER_TYPE(ButtonsParent) {
    type.Base<platform::Behaviour>()
        .Field("listOfButtonBackground", &ButtonsParent::listOfButtonBackground)
        .Operation("ClearSelection", &ButtonsParent::ClearSelection);
}

}  // namespace game

// The promotion panel's reflected parts.
#include "PromoPanelController.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(PromoPanelController) {
    type.Base<platform::Behaviour>()
        .Field("textPromoTitle", &PromoPanelController::textPromoTitle)
        .Field("panel", &PromoPanelController::panel);
}

}  // namespace game

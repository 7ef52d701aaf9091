// Registration of the ticket panel, so scenes can place it and point at it.
#include "PanelSpeedingTicketController.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_TYPE(PanelSpeedingTicketController) { type.Base<platform::Behaviour>(); }

}  // namespace game

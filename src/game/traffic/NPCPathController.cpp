// The count of path vehicles, reset when a driving scene starts, and the template pick.
#include "NPCPathController.h"

#include <algorithm>

#include "platform/core/Reflection.h"

namespace game {

int NPCPathController::currentNpcNumber = 0;

std::size_t NPCPathController::TemplateIndex(int draw, std::size_t count) {
    return static_cast<std::size_t>(draw) % count;
}

void NPCPathController::VehicleRemoved() { currentNpcNumber = std::max(0, currentNpcNumber - 1); }

void NPCPathController::Start() { currentNpcNumber = 0; }

LONGHAUL_REGISTER_TYPE(NPCPathController) {
    type.Base<platform::Behaviour>()
        .Static("currentNpcNumber", &NPCPathController::currentNpcNumber)
        .Field("listOfNPCs", &NPCPathController::listOfNPCs);
}

}  // namespace game

// Applying a job step's object lists, and their reflection for scene data.
#include "MissionEvent.h"

#include "platform/core/Reflection.h"

namespace game {

void MissionEvent::Apply() const {
    for (const auto& object : listOfObjectsToActivate) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : listOfObjectsToDeactivate) {
        if (object) object->SetActive(false);
    }
}

LONGHAUL_REGISTER_RECORD(MissionEvent) {
    type.Field("listOfObjectsToActivate", &MissionEvent::listOfObjectsToActivate)
        .Field("listOfObjectsToDeactivate", &MissionEvent::listOfObjectsToDeactivate);
}

}  // namespace game

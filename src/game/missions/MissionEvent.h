// The scene objects one step of a job switches on and off.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

struct MissionEvent {
    std::vector<platform::Ref<platform::SceneObject>> listOfObjectsToActivate;
    std::vector<platform::Ref<platform::SceneObject>> listOfObjectsToDeactivate;

    // Switches the first list on, then the second off, each in list order, so an object in
    // both ends switched off. Objects that are gone are skipped.
    void Apply() const;
};

}  // namespace game

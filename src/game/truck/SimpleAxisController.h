// A part that copies chosen world axes of another part's position, as a bracket on the axle
// rides up and down with its wheel while staying where it is along and across the truck.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class SimpleAxisController : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> target;
    bool followX = false;
    bool followY = false;
    bool followZ = false;

    // `own` with the flagged axes taken from `followed`.
    static platform::Vec3 Follow(platform::Vec3 own, platform::Vec3 followed, bool x, bool y,
                                 bool z);

    void FixedUpdate() override;
};

}  // namespace game

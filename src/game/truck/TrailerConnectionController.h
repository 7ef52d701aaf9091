// Couples a trailer to its truck with a character joint for as long as the trailer is active.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterJoint.h"

namespace game {

class TrailerConnectionController : public platform::Behaviour {
public:
    // The truck's hitch: it ends up under the truck whatever its parent was.
    platform::Ref<platform::SceneObject> connectionPoint;
    platform::Ref<platform::SceneObject> truck;  // carries the RigidBody the trailer hangs on
    platform::Ref<platform::CharacterJoint> characterJoint;  // the joint of the last coupling

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override { PerformConnection(); }
    void OnDisable() override { Uncouple(); }

    // Replaces any earlier coupling; does nothing while the trailer is inactive, as
    // activating it couples.
    void PerformConnection();

private:
    void Uncouple();
};

}  // namespace game

// The player's truck recognised by its objects, and its colliders counted in and out.
#include "TruckVisit.h"

#include <algorithm>

#include "DriveState.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace game {

namespace {

// Tells whether a collider is part of the player's truck, and tracks which of those colliders are
// inside a volume. Enter and Exit share inside_, which holds a collider at most once. For two
// colliders, entering A then B and leaving A then B returns true, false, false, true.
bool IsWithin(const platform::SceneObject* object, const platform::SceneObject* root) {
    for (; object;
         object = object->transform.Parent() ? &object->transform.Parent()->Owner() : nullptr) {
        if (object == root) return true;
    }
    return false;
}

}  // namespace

bool TruckVisit::IsPlayerTruck(const platform::Collider& other) {
    const platform::SceneObject* truck = DriveState::TruckObject();
    if (!truck) return false;
    // A collider with a body is judged by that body's owner alone; the walk up the parents serves
    // only those without one.
    if (const platform::RigidBody* body = other.AttachedRigidBody()) {
        return &body->Owner() == truck;
    }
    return IsWithin(&other.Owner(), truck);
}

bool TruckVisit::Enter(platform::Collider& other) {
    if (!IsPlayerTruck(other)) return false;
    // A collider destroyed inside reported its exit first; one gone anyway no longer counts.
    std::erase_if(inside_, [](const platform::Ref<platform::Collider>& c) { return !c; });
    if (Holds(other)) return false;
    inside_.emplace_back(&other);
    return inside_.size() == 1;
}

bool TruckVisit::Exit(platform::Collider& other) {
    // Membership decides here, not IsPlayerTruck, so a collider that entered can still leave after
    // the drive's truck has changed or gone.
    if (!Holds(other)) return false;
    std::erase_if(inside_, [&other](const platform::Ref<platform::Collider>& c) {
        return !c || c.Get() == &other;
    });
    return inside_.empty();
}

bool TruckVisit::Holds(const platform::Collider& other) const {
    return std::any_of(
        inside_.begin(), inside_.end(),
        [&other](const platform::Ref<platform::Collider>& c) { return c.Get() == &other; });
}

}  // namespace game

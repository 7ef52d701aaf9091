// Which colliders are inside which trigger volumes, and the enter and exit events raised
// when that changes: once per crossing, also when a collider leaves the world inside one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

class btCollisionObject;
class btCollisionWorld;

namespace platform {

class Collider;
class RigidBody;

class TriggerTracker {
public:
    void AddVolume(Collider& volume);
    // A kinematic mover: fixed volumes look for it as they look for bodies.
    void AddMover(Collider& mover);
    // A collider leaves the world: every overlap it took part in reports its exit now,
    // while both colliders still exist.
    void Forget(Collider& collider);
    // Finds what each volume holds after a step and raises the changes: carried volumes in
    // the stepped world, fixed ones in `fixedVolumes` around each of `bodies` and each mover.
    void Update(btCollisionWorld& world, btCollisionWorld& fixedVolumes,
                const std::vector<RigidBody*>& bodies);

private:
    struct Overlap {
        uint64_t volumeId;
        uint64_t otherId;
        Ref<Collider> volume;
        Ref<Collider> other;
    };
    bool Holds(const Overlap& overlap) const;

    void Collect(btCollisionWorld& world, Collider& volume, const btCollisionObject* other,
                 RigidBody* carrier, std::vector<Overlap>& now) const;
    // The overlaps of fixed volumes with the parts of bodies kept asleep, as they were.
    void KeepFixedOverlapsOf(const std::vector<const btCollisionObject*>& resting,
                             std::vector<Overlap>& now) const;
    // Adds the overlap of `volume` with `found` unless the pair makes none.
    static void Admit(Collider& volume, Collider& found, const RigidBody* carrier,
                      std::vector<Overlap>& now);

    // Volumes under a body when they joined the world, and bodiless ones that follow their
    // transform. The others stand still like scenery: moving one takes switching it off and
    // on, a body to carry it, or followsTransform.
    std::vector<Ref<Collider>> carried_;
    struct Roaming {
        Ref<Collider> volume;
        bool tested = false;  // whether its fixed volumes have been looked for yet
        bool moved = false;   // since the last step
    };
    std::vector<Roaming> roaming_;
    std::vector<Ref<Collider>> movers_;
    std::vector<Overlap> overlaps_;  // sorted by volume id, then other id
};

}  // namespace platform

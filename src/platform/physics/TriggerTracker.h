// Which colliders are inside which trigger volumes, and the enter and exit events raised
// when that changes: once per crossing, also when a collider leaves the world inside one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

class btCollisionWorld;

namespace platform {

class Collider;

class TriggerTracker {
public:
    void AddVolume(Collider& volume);
    // A collider leaves the world: every overlap it took part in reports its exit now,
    // while both colliders still exist.
    void Forget(Collider& collider);
    // Finds what each volume holds after a step and raises the changes.
    void Update(btCollisionWorld& world);

private:
    struct Overlap {
        uint64_t volumeId;
        uint64_t otherId;
        Ref<Collider> volume;
        Ref<Collider> other;
    };
    bool Holds(const Overlap& overlap) const;

    // Volumes under a body when they joined the world. The others stand still like scenery:
    // moving one takes switching it off and on, or a body to carry it.
    std::vector<Ref<Collider>> carried_;
    std::vector<Collider*> candidates_;  // this step's volumes to ask, kept to save allocations
    std::vector<Overlap> overlaps_;      // sorted by volume id, then other id
};

}  // namespace platform

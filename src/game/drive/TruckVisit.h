// Which of the player's truck colliders are inside a trigger volume, so a station or a speed zone
// reacts once per visit of the truck: the truck has several colliders, and each crosses the
// volume's edge on its own.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace game {

class TruckVisit {
public:
    // True when `other` belongs to the player's truck: its body or one of the truck's own
    // objects. Traffic and scenery are not the truck, whatever their tag.
    static bool IsPlayerTruck(const platform::Collider& other);

    // True when this enter begins a visit: the first of the truck's colliders inside.
    bool Enter(platform::Collider& other);
    // True when this exit ends the visit: the last of the truck's colliders left.
    bool Exit(platform::Collider& other);
    bool TruckInside() const { return !inside_.empty(); }
    // Forgets the visit, as when the volume is switched off.
    void Clear() { inside_.clear(); }

private:
    bool Holds(const platform::Collider& other) const;

    std::vector<platform::Ref<platform::Collider>> inside_;  // the truck's colliders inside
};

}  // namespace game

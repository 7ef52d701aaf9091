// What stands in a road-graph car's way: the vehicles whose colliders are in its front volume,
// each counted once however many of its colliders are inside.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Collider;
}  // namespace platform

namespace game {

class TrafficCarBlockers {
public:
    // The vehicle a collider stands for when it blocks `car`: its body's object (the player's
    // truck has several tagged colliders), else its own; null when it is no blocker.
    static platform::SceneObject* BlockerOf(const platform::Collider& collider,
                                            const platform::SceneObject& car);

    // Returns whether the way was free before.
    bool Enter(platform::SceneObject& vehicle);
    void Exit(platform::SceneObject& vehicle);
    // A vehicle destroyed while inside no longer counts.
    bool Any() const;

private:
    struct Entry {
        platform::Ref<platform::SceneObject> vehicle;
        int colliders = 0;
    };
    void DropGone();

    std::vector<Entry> entries_;
};

}  // namespace game

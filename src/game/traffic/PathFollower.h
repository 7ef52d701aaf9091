// A heading director: turns its object towards numbered markers "WP_1", "WP_2", … under a
// path object, round and round; whatever moves the object does so separately.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class PathFollower : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> path;
    platform::Ref<platform::SceneObject> startWaypoint;
    float distanceToArraivel = 1;
    // None once the marker after the last one reached is missing: then it turns no more.
    platform::Ref<platform::SceneObject> nextWaypoint;

    void Start() override;
    void FixedUpdate() override;

private:
    platform::SceneObject* MarkerAfter(const platform::SceneObject& marker) const;
};

}  // namespace game

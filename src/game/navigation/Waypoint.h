// A node of the GPS road graph placed in the driving scene: its lanes lead on to up to three
// other waypoints, and route requests name one as their destination.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace game {

class Waypoint : public platform::Behaviour {
public:
    // Links are one-way: a route follows them only from this waypoint to the one named.
    platform::Ref<Waypoint> next;
    platform::Ref<Waypoint> left;
    platform::Ref<Waypoint> right;
    // The stop beside this waypoint: at start the waypoint turns to face it, and the stop
    // (a traffic type, found by name) is kept in busStopComponent; the stop finds its waypoint.
    platform::Ref<platform::SceneObject> busStop;
    platform::Ref<platform::Behaviour> busStopComponent;
    // Markers that show the waypoint while the scene is laid out; hidden while driving.
    std::vector<platform::Ref<platform::MeshRenderer>> listOfMeshRenderes;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

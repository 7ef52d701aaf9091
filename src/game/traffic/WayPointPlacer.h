// A path-authoring aid kept on a path object: the template and spacing used to lay new nodes
// while the city is edited. In the game it only leads to the path on its object.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace game {

class NPCPath;

class WayPointPlacer : public platform::Behaviour {
public:
    // A prefab path below content/resources, like the vehicle templates.
    std::string wayPointTemplate;
    float minimalWaypointDistance = 4;
    float zOffset = 0;
    bool place = false;
    platform::Vec3 lastPosition{0, 0, 0};

    NPCPath* GetNPCPath() const;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

// Every GPS road-graph node of the live scenes, for the traffic's start-up lookups: hundreds of
// stops and cars start together, and one walk of the scenes serves them all until they change.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

namespace game {

class Waypoint;

class RoadNodes {
public:
    // In scene order; entries of nodes destroyed since read as none.
    static const std::vector<platform::Ref<Waypoint>>& All(platform::Runtime& runtime);
};

}  // namespace game

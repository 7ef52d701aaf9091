// A path for path vehicles: an object whose WayPoint children are linked into one chain,
// assembled into a node list when the path starts.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class WayPoint;

class NPCPath : public platform::Behaviour {
public:
    // The first node is the child named pathName + "-w-1".
    std::string pathName;
    bool loopPath = false;
    platform::Color color{0, 0, 1, 1};
    // Node 0 first, in chain order. A path whose chain does not reach each of its WayPoint
    // children (other children, such as start markers, do not count) keeps it empty, and
    // its vehicles stay where they are.
    std::vector<platform::Ref<WayPoint>> listOfWaypoints;
    bool showPath = false;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

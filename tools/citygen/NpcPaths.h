// The path vehicles' loops: round a block on the lanes along its kerbs, turning right at each
// corner, one NPCPath of WayPoints each (trigger volumes where the spawner creates vehicles),
// pausing at the block's bus stops; and the NPCPathController that holds the vehicle templates.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "LaneGraph.h"
#include "PrefabObjects.h"
#include "SignalJunctions.h"
#include "StreetPlan.h"

namespace game::citygen {

class NpcPaths {
public:
    static constexpr const char* kControllerId = "npc-path-controller";
    static constexpr int kLoops = 12;
    static constexpr float kPauseTime = 6.0f;
    static constexpr float kTriggerSize = 4.0f;
    // The nodes' volumes hang above the street, out of reach of every vehicle: only the
    // spawning volume that travels with the truck (40 m high) enters them, at its edge.
    static constexpr float kTriggerRise = 12.0f;
    // The vehicle models of the paths (Vehicles/Cars/<Model>Npc).
    static const std::vector<std::string>& Models();

    // Loops round the blocks all of whose corners are light groups or carry no light, so the
    // vehicles meet no single light they would not obey.
    static Json Make(const StreetPlan& plan, const LaneGraph& lanes,
                     const std::vector<SignalJunction>& signals, const std::set<int>& busStops);
    static Json Controller();
    // The lanes round a block, in driving order; empty when they do not close.
    static std::vector<int> LoopLanes(const LaneGraph& lanes, const Block& block);
};

}  // namespace game::citygen

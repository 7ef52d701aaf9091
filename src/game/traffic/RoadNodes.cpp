// The walk of the scenes for the road graph's nodes, repeated only after the scenes change.
#include "RoadNodes.h"

#include <cstdint>

#include "game/navigation/Waypoint.h"
#include "platform/core/SceneChanges.h"

namespace game {

const std::vector<platform::Ref<Waypoint>>& RoadNodes::All(platform::Runtime& runtime) {
    static std::vector<platform::Ref<Waypoint>> nodes;
    static const platform::Runtime* walkedIn = nullptr;
    static uint64_t walkedAt = ~uint64_t{0};
    if (walkedIn != &runtime || walkedAt != platform::SceneChanges::Count()) {
        nodes.clear();
        for (Waypoint* node : runtime.FindObjectsOfType<Waypoint>()) nodes.emplace_back(node);
        walkedIn = &runtime;
        walkedAt = platform::SceneChanges::Count();
    }
    return nodes;
}

}  // namespace game

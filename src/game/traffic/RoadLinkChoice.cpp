// The cyclic walk over a node's three links.
#include "RoadLinkChoice.h"

#include <array>

#include "game/navigation/Waypoint.h"

namespace game {

Waypoint* PickLink(const Waypoint& node, int draw) {
    const std::array<Waypoint*, 3> links{node.next.Get(), node.left.Get(), node.right.Get()};
    const int first = ((draw % 3) + 3) % 3;
    for (int i = 0; i < 3; ++i) {
        if (Waypoint* link = links[static_cast<std::size_t>((first + i) % 3)]) return link;
    }
    return nullptr;
}

}  // namespace game

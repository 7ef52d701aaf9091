// Assembling a path's node list by following the chain from its first node.
#include "NPCPath.h"

#include "WayPoint.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace game {

void NPCPath::Start() {
    // Cleared first, so each early return below leaves the list empty, whatever it held before.
    listOfWaypoints.clear();
    std::size_t nodeCount = 0;
    for (const auto& child : Owner().Children()) {
        if (child->GetComponent<WayPoint>()) ++nodeCount;
    }
    if (nodeCount == 0) return;
    const std::string firstName = pathName + "-w-1";
    // With the path name "North" this looks for a child called "North-w-1".
    platform::SceneObject* first = Owner().Find(firstName);
    WayPoint* node = first ? first->GetComponent<WayPoint>() : nullptr;
    if (!node) {
        platform::Log::Warning("path ", Owner().Path(), " has no first node '", firstName,
                               "': its vehicles stay where they are");
        return;
    }
    std::vector<platform::Ref<WayPoint>> chain{node};
    // The node count ends the walk, not a missing link, so a chain whose last node links back to
    // its first is not followed round again.
    while (chain.size() < nodeCount) {
        node = node->nextWayPoint.Get();
        if (!node) {
            platform::Log::Warning("path ", Owner().Path(), " links ", chain.size(), " of its ",
                                   nodeCount, " nodes: its vehicles stay where they are");
            return;
        }
        // The size before the node is added is its position in the list: the second node gets 1.
        node->index = static_cast<int>(chain.size());
        chain.emplace_back(node);
    }
    // Handed over only once it has reached full length, so a broken chain never shows up as a
    // partial list.
    listOfWaypoints = std::move(chain);
}

LONGHAUL_REGISTER_TYPE(NPCPath) {
    type.Base<platform::Behaviour>()
        .Field("pathName", &NPCPath::pathName)
        .Field("loopPath", &NPCPath::loopPath)
        .Field("color", &NPCPath::color)
        .Field("listOfWaypoints", &NPCPath::listOfWaypoints)
        .Field("showPath", &NPCPath::showPath);
}

}  // namespace game

// Picks the signalled junctions by their place in the grid.
#include "SignalJunctions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game::citygen {
namespace {

// The grid lines that run on to the ring: their crossings outside downtown are main junctions.
constexpr int kConnectors[] = {2, 5, 8};

// Counts the steps from the lowest coordinate, so the first line is 0. The value must be in the
// set: a failed find would return the set's size, an index past the last line.
int LineIndex(const std::set<float>& lines, float at) {
    return static_cast<int>(std::distance(lines.begin(), lines.find(at)));
}

bool IsConnector(int line) {
    return std::find(std::begin(kConnectors), std::end(kConnectors), line) != std::end(kConnectors);
}

}  // namespace

std::vector<SignalJunction> SignalJunctions::Choose(const StreetPlan& plan,
                                                    const LaneGraph& lanes) {
    std::set<float> xs, zs;
    for (const Junction& j : plan.Junctions()) {
        if (std::max(std::abs(j.position.x), std::abs(j.position.y)) > plan.GridEdge() + 30.0f) {
            continue;
        }
        xs.insert(j.position.x);
        zs.insert(j.position.y);
    }
    std::vector<SignalJunction> out;
    for (std::size_t i = 0; i < plan.Junctions().size(); ++i) {
        const glm::vec2 p = plan.Junctions()[i].position;
        // Exact float lookup works because these are the same coordinates inserted above. Where a
        // connector meets the ring, one coordinate is missing, so that junction drops out.
        if (!xs.count(p.x) || !zs.count(p.y)) continue;
        const float reach = std::max(std::abs(p.x), std::abs(p.y));
        const bool connectors = IsConnector(LineIndex(xs, p.x)) && IsConnector(LineIndex(zs, p.y));
        SignalJunction s;
        s.junction = static_cast<int>(i);
        s.centre = p;
        s.group = reach < kGroupsWithin;
        if (!s.group && reach > kSinglesWithin && !connectors) continue;
        std::string avenue, street;
        for (const Lane& lane : lanes.Lanes()) {
            if (lane.to != s.junction) continue;
            const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
            const bool alongZ = std::abs(lane.direction.y) > std::abs(lane.direction.x);
            (alongZ ? avenue : street) = road.name;
            // The lane's index is its address offset from the array's start, so the loop must bind
            // by reference, not copy.
            s.approaches.push_back({static_cast<int>(&lane - lanes.Lanes().data()), lane.direction,
                                    LaneGraph::RightOf(lane.direction), alongZ});
        }
        // A light group alternates two crossing roads: only where four arms meet.
        if (s.approaches.size() < 4) continue;
        s.name = avenue + " & " + street;
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace game::citygen

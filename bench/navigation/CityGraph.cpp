// Lays out the benchmark city: lanes between junctions, turns at junctions, driveways and
// dead-end lanes.
#include "CityGraph.h"

#include <array>
#include <cmath>
#include <random>

namespace game {

namespace {

constexpr float kBlock = 60.0f;      // metres between junctions
constexpr int kLaneWaypoints = 4;    // waypoints along each lane of a block
constexpr float kLaneOffset = 3.0f;  // lanes run right of the street's centre line
constexpr double kOneWayShare = 0.1;

// Headings east, north, west, south: turning left adds one, turning right subtracts one.
constexpr std::array<std::array<int, 2>, 4> kHeading = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

float Height(float x, float z) { return 3.0f * std::sin(x / 170.0f) * std::cos(z / 230.0f); }

class Builder {
public:
    Builder(int junctions, std::uint32_t seed) : size_(junctions), random_(seed) {}

    // Lanes of every block side, then each lane's end linked to the lanes leaving its
    // junction.
    void BuildStreets(CityGraph& city) {
        laneStart_.assign(static_cast<std::size_t>(size_ * size_ * 4), kNoWaypoint);
        std::bernoulli_distribution oneWay(kOneWayShare);
        std::bernoulli_distribution forwardOnly(0.5);
        for (int x = 0; x < size_; ++x) {
            for (int z = 0; z < size_; ++z) {
                for (int heading = 0; heading < 2; ++heading) {  // east and north streets
                    const int tx = x + kHeading[heading][0];
                    const int tz = z + kHeading[heading][1];
                    if (tx >= size_ || tz >= size_) {
                        continue;
                    }
                    const bool single = oneWay(random_);
                    const bool forward = forwardOnly(random_);
                    if (!single || forward) {
                        AddLane(city, x, z, heading);
                    }
                    if (!single || !forward) {
                        AddLane(city, tx, tz, heading + 2);
                    }
                }
            }
        }
        for (const Lane& lane : lanes_) {
            const int jx = lane.x + kHeading[lane.heading][0];
            const int jz = lane.z + kHeading[lane.heading][1];
            RoadNode& end = city.nodes[static_cast<std::size_t>(lane.first + kLaneWaypoints - 1)];
            end.next = LaneLeaving(jx, jz, lane.heading);
            end.left = LaneLeaving(jx, jz, (lane.heading + 1) % 4);
            end.right = LaneLeaving(jx, jz, (lane.heading + 3) % 4);
        }
    }

    // Driveways of three waypoints leading onto the right of random lane waypoints.
    void BuildDriveways(CityGraph& city, std::size_t count) {
        std::uniform_int_distribution<std::size_t> pickLane(0, lanes_.size() - 1);
        std::uniform_int_distribution<int> pickWaypoint(0, kLaneWaypoints - 1);
        for (std::size_t i = 0; i < count; ++i) {
            const Lane& lane = lanes_[pickLane(random_)];
            WaypointId onto = lane.first + pickWaypoint(random_);
            const glm::vec3 origin = city.nodes[static_cast<std::size_t>(onto)].position;
            const auto [hx, hz] = kHeading[(lane.heading + 3) % 4];
            for (int step = 1; step <= 3; ++step) {
                const float x = origin.x + hx * 4.0f * step;
                const float z = origin.z + hz * 4.0f * step;
                const auto id = static_cast<WaypointId>(city.nodes.size());
                city.nodes.push_back({.position = {x, Height(x, z), z}, .next = onto});
                city.driveways.push_back(id);
                onto = id;
            }
        }
    }

    // Dead-end lanes off the right of random lane waypoints until the city holds
    // `waypoints` nodes.
    void BuildDeadEnds(CityGraph& city, std::size_t waypoints) {
        std::uniform_int_distribution<std::size_t> pickLane(0, lanes_.size() - 1);
        std::uniform_int_distribution<int> pickWaypoint(0, kLaneWaypoints - 2);
        std::uniform_int_distribution<int> pickLength(3, 6);
        while (city.nodes.size() < waypoints) {
            const Lane& lane = lanes_[pickLane(random_)];
            const auto from = static_cast<std::size_t>(lane.first + pickWaypoint(random_));
            if (city.nodes[from].right != kNoWaypoint) {
                continue;
            }
            const glm::vec3 origin = city.nodes[from].position;
            const auto [hx, hz] = kHeading[(lane.heading + 3) % 4];
            WaypointId previous = static_cast<WaypointId>(from);
            const int length = pickLength(random_);
            for (int step = 1; step <= length && city.nodes.size() < waypoints; ++step) {
                const float x = origin.x + hx * 4.0f * step;
                const float z = origin.z + hz * 4.0f * step;
                const auto id = static_cast<WaypointId>(city.nodes.size());
                city.nodes.push_back({.position = {x, Height(x, z), z}});
                RoadNode& link = city.nodes[static_cast<std::size_t>(previous)];
                (step == 1 ? link.right : link.next) = id;
                previous = id;
            }
            city.deadEndTips.push_back(previous);
        }
    }

private:
    struct Lane {
        int x, z, heading;  // leaves junction (x, z) in this heading
        WaypointId first;
    };

    void AddLane(CityGraph& city, int x, int z, int heading) {
        const auto [hx, hz] = kHeading[static_cast<std::size_t>(heading)];
        const auto first = static_cast<WaypointId>(city.nodes.size());
        for (int i = 0; i < kLaneWaypoints; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) / kLaneWaypoints * kBlock;
            // Right of heading (hx, hz) is (hz, -hx).
            const float px = static_cast<float>(x) * kBlock + hx * along + hz * kLaneOffset;
            const float pz = static_cast<float>(z) * kBlock + hz * along - hx * kLaneOffset;
            RoadNode node{.position = {px, Height(px, pz), pz}};
            if (i + 1 < kLaneWaypoints) {
                node.next = first + i + 1;
            }
            city.nodes.push_back(node);
        }
        laneStart_[Slot(x, z, heading)] = first;
        lanes_.push_back({x, z, heading, first});
    }

    WaypointId LaneLeaving(int x, int z, int heading) const {
        if (x < 0 || z < 0 || x >= size_ || z >= size_) {
            return kNoWaypoint;
        }
        return laneStart_[Slot(x, z, heading)];
    }

    std::size_t Slot(int x, int z, int heading) const {
        return static_cast<std::size_t>((x * size_ + z) * 4 + heading);
    }

    int size_;
    std::mt19937 random_;
    std::vector<WaypointId> laneStart_;
    std::vector<Lane> lanes_;
};

// Street waypoints of a grid of n x n junctions, before one-way streets are thinned out.
std::size_t StreetWaypoints(int junctions) {
    return static_cast<std::size_t>(4 * junctions * (junctions - 1) * kLaneWaypoints);
}

}  // namespace

CityGraph CityGraph::Generate(std::size_t waypoints, std::uint32_t seed) {
    // About a tenth of the waypoints are left for dead-end lanes.
    int junctions = 2;
    while (StreetWaypoints(junctions + 1) * 95 / 100 < waypoints * 9 / 10) {
        ++junctions;
    }
    CityGraph city;
    city.extent = static_cast<float>(junctions - 1) * kBlock;
    Builder builder(junctions, seed);
    builder.BuildStreets(city);
    builder.BuildDriveways(city, waypoints / 300);
    builder.BuildDeadEnds(city, waypoints);
    return city;
}

}  // namespace game

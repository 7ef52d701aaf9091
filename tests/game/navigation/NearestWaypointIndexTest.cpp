// Checks that the grid query picks the same waypoint as a scan of every waypoint in order.
#include "game/navigation/NearestWaypointIndex.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ReferenceRoute.h"

namespace game {
namespace {

// Compares the grid index with the rule it has to reproduce: the nearest waypoint wins, and on an
// exact tie the one with the lowest id. The named cases pin down single edges such as ties,
// filters and non-finite numbers, each with an answer worked out by hand. The random test then
// runs the same queries through the index and a plain reference scan and expects identical ids.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct NearestCase {
    std::string name;
    std::vector<glm::vec3> positions;
    glm::vec3 from;
    // One byte per waypoint id, where zero excludes it. Ids beyond the end of the list count as
    // excluded too.
    std::vector<std::uint8_t> allowed;  // empty: every waypoint may be picked
    WaypointId expected;
    // Makes the test framework print the case's name on a failure instead of the raw bytes of the
    // struct.
    friend void PrintTo(const NearestCase& c, std::ostream* out) { *out << c.name; }
};

// Four waypoints far out at the corners, so the grid spans more than the ones under test.
std::vector<glm::vec3> WithFarCorners(std::vector<glm::vec3> positions) {
    // Appended after the given positions, so those keep their ids from 0 on. The last corner added
    // is (100, 100): with one given position it has id 4, the answer expected in
    // FarOutsideTheCity.
    for (const float x : {-100.0f, 100.0f}) {
        for (const float z : {-100.0f, 100.0f}) {
            positions.push_back({x, 0.0f, z});
        }
    }
    return positions;
}

// A lattice of 10 m cells high above the candidates: it shapes the grid but never wins.
std::vector<glm::vec3> OverLattice(std::vector<glm::vec3> positions) {
    // Adds 11 x 11 = 121 points at a height of 1000, so a candidate a few metres from the query
    // always beats them.
    for (int x = 0; x <= 100; x += 10) {
        for (int z = 0; z <= 100; z += 10) {
            positions.push_back({x, 1000, z});
        }
    }
    return positions;
}

class NearestWaypointCases : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestWaypointCases, PicksTheExpectedWaypoint) {
    const NearestCase& c = GetParam();
    const NearestWaypointIndex index(c.positions);
    // An empty list selects the call without a filter, so a case in this table cannot pass an
    // empty filter to the index.
    const WaypointId got =
        c.allowed.empty() ? index.Nearest(c.from) : index.Nearest(c.from, c.allowed);
    EXPECT_EQ(got, c.expected);
}

// In both OverLattice cases the query at (40, 45) is 5 from (35, 45) and, by 3 and 4, also 5 from
// (43, 49). Only the order of the two changes, and id 0 must win each time, so the search may not
// stop at the first ring that holds a hit. In HeightCounts the point straight above is 10 away and
// loses to the one at 5.
INSTANTIATE_TEST_SUITE_P(
    Grid, NearestWaypointCases,
    testing::Values(
        NearestCase{"NoWaypoints", {}, {0, 0, 0}, {}, kNoWaypoint},
        NearestCase{"OnlyOne", {{7, 1, -3}}, {500, 0, 500}, {}, 0},
        // Both at distance 5: one in the query's own cell, one in the next ring.
        NearestCase{"TieWithEarlierChildFurtherOut",
                    OverLattice({{35, 0, 45}, {43, 0, 49}}),
                    {40, 0, 45},
                    {},
                    0},
        NearestCase{"TieWithEarlierChildCloseIn",
                    OverLattice({{43, 0, 49}, {35, 0, 45}}),
                    {40, 0, 45},
                    {},
                    0},
        NearestCase{"SamePlaceTakesEarlierChild",
                    WithFarCorners({{60, 0, 60}, {60, 0, 60}}),
                    {59, 0, 59},
                    {},
                    0},
        NearestCase{"HeightCounts", WithFarCorners({{0, 10, 0}, {3, 0, 4}}), {0, 0, 0}, {}, 1},
        NearestCase{"FarOutsideTheCity", WithFarCorners({{0, 0, 0}}), {1e6f, 0, 1e6f}, {}, 4},
        NearestCase{"NonFinitePositionsNeverWin",
                    {{kNaN, 0, 0}, {0, kInf, 0}, {40, 0, 40}},
                    {0, 0, 0},
                    {},
                    2},
        NearestCase{
            "NonFiniteQueryFindsNothing", WithFarCorners({}), {kNaN, 0, 0}, {}, kNoWaypoint},
        // The float distance overflows to infinity, which the scan never takes.
        NearestCase{
            "DistanceOverflowFindsNothing", WithFarCorners({}), {3e38f, 0, 0}, {}, kNoWaypoint},
        NearestCase{"ExcludedNearestGivesNextNearest",
                    WithFarCorners({{1, 0, 0}, {9, 0, 0}}),
                    {0, 0, 0},
                    {0, 1, 1, 1, 1, 1},
                    1},
        NearestCase{"IdsPastTheFilterAreExcluded",
                    WithFarCorners({{1, 0, 0}, {9, 0, 0}}),
                    {0, 0, 0},
                    {0, 1},
                    1},
        NearestCase{"EverythingExcluded",
                    WithFarCorners({{1, 0, 0}}),
                    {0, 0, 0},
                    {0, 0, 0, 0, 0},
                    kNoWaypoint}),
    CaseName());

// Clustered, collinear, duplicated and widely spread layouts, each queried from inside and
// around it, with and without a random filter.
TEST(NearestWaypointIndex, MatchesTheChildOrderScan) {
    // The fixed seed repeats the same layouts and queries on every run of a build, so a failure
    // can be reproduced from its trace.
    std::mt19937 random(1234);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto grid = [&](float step) {  // whole steps: many exact ties
        // Rounding down gives whole numbers from -6 to 5, so a step of 10 yields coordinates from
        // -60 to 50 and many waypoints share a place or a distance.
        return std::floor(uniform(-6, 6)) * step;
    };
    const std::vector<std::function<glm::vec3()>> layouts = {
        [&] { return glm::vec3(uniform(-500, 500), uniform(-5, 5), uniform(-500, 500)); },
        [&] { return glm::vec3(grid(10), grid(1), grid(10)); },
        [&] { return glm::vec3(uniform(-500, 500), 0, 3); },
        [&] {
            // About nine in ten points crowd into 10 m while the rest lie up to 100 km away, which
            // makes the grid's extent a poor guide to where the points are.
            return glm::vec3(uniform(0, 1) < 0.9f ? uniform(0, 10) : uniform(-1e5f, 1e5f), 0,
                             uniform(0, 10));
        },
    };
    for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
        // The sizes run from a single waypoint to 300; with so few as one or two, the random
        // filter often excludes them all and kNoWaypoint is the right answer.
        for (const int count : {1, 2, 17, 300}) {
            std::vector<RoadNode> nodes(static_cast<std::size_t>(count));
            std::vector<glm::vec3> positions;
            for (RoadNode& node : nodes) {
                node.position = layouts[layout]();
                positions.push_back(node.position);
            }
            const NearestWaypointIndex index(positions);
            const ReferenceRoute reference(nodes);
            for (int query = 0; query < 200; ++query) {
                // Even queries come from the layout itself and so often lie among its points; odd
                // ones use steps of 150, from -900 to 750, and mostly fall around them.
                const glm::vec3 from =
                    query % 2 == 0 ? layouts[layout]() : glm::vec3(grid(150), 0, grid(150));
                // The same filter in two forms: the index takes a flag for each id, the reference
                // a list of the ids left out. Both must be filled together.
                std::vector<std::uint8_t> allowed;
                std::vector<WaypointId> dead;
                for (WaypointId id = 0; id < count; ++id) {
                    allowed.push_back(uniform(0, 1) < 0.7f ? 1 : 0);
                    if (allowed.back() == 0) {
                        dead.push_back(id);
                    }
                }
                SCOPED_TRACE("layout " + std::to_string(layout) + ", " + std::to_string(count) +
                             " waypoints, query " + std::to_string(query));
                // Compares ids and not distances, so a tie settled in favour of a later waypoint
                // also counts as a failure.
                EXPECT_EQ(index.Nearest(from), reference.NearestWaypoint(from, {}));
                EXPECT_EQ(index.Nearest(from, allowed), reference.NearestWaypoint(from, dead));
            }
        }
    }
}

}  // namespace
}  // namespace game

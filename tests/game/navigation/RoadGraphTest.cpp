// Checks how scene links become the road graph's successor and predecessor rows.
#include "game/navigation/RoadGraph.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CaseName.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Builds small road graphs from next, left and right links and reads their rows back. A
// parameterized test varies the links of node 0 and checks its successors. A fixed graph then
// covers predecessors, positions, size and which ids count as nodes. The matchers compare order as
// well as content, so the order of a row is part of what is checked.
struct LinkCase {
    std::string name;
    WaypointId next, left, right;
    std::vector<WaypointId> expected;
    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

class RoadGraphLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(RoadGraphLinks, SuccessorsFollowNextLeftRight) {
    const LinkCase& c = GetParam();
    std::vector<RoadNode> nodes(4);
    nodes[0] = {.next = c.next, .left = c.left, .right = c.right};
    const RoadGraph graph(nodes);
    EXPECT_THAT(graph.Successors(0), ElementsAreArray(c.expected));
}

// With four nodes the valid ids are 0 to 3, so in the last case 4 and -7 both drop out and only 1
// stays. RepeatKeptOnce links 2, 2, 1 and keeps the first 2, giving 2, 1.
INSTANTIATE_TEST_SUITE_P(
    Scene, RoadGraphLinks,
    testing::Values(LinkCase{"None", kNoWaypoint, kNoWaypoint, kNoWaypoint, {}},
                    LinkCase{"AllThree", 3, 1, 2, {3, 1, 2}},
                    LinkCase{"RightOnly", kNoWaypoint, kNoWaypoint, 2, {2}},
                    LinkCase{"LeftAndRight", kNoWaypoint, 3, 1, {3, 1}},
                    LinkCase{"RepeatKeptOnce", 2, 2, 1, {2, 1}},
                    LinkCase{"ToItself", 0, kNoWaypoint, kNoWaypoint, {0}},
                    LinkCase{"NotANodeDropped", 4, -7, 1, {1}}),
    CaseName());

TEST(RoadGraph, PredecessorsListEveryLinkIntoANode) {
    // 0 -> 2, 1 -> 2, 3 -> 2 and 2 -> 0.
    const std::vector<RoadNode> nodes = {
        {.position = {1, 2, 3}, .left = 2}, {.next = 2}, {.right = 0}, {.next = 2}};
    const RoadGraph graph(nodes);
    // The row must be in ascending id order, whichever of the three link kinds leads in.
    EXPECT_THAT(graph.Predecessors(2), ElementsAre(0, 1, 3));
    EXPECT_THAT(graph.Predecessors(0), ElementsAre(2));
    EXPECT_THAT(graph.Predecessors(1), IsEmpty());
    EXPECT_EQ(graph.Position(0), glm::vec3(1, 2, 3));
    EXPECT_EQ(graph.Size(), 4u);
    EXPECT_TRUE(graph.Contains(3));
    EXPECT_FALSE(graph.Contains(4));
    EXPECT_FALSE(graph.Contains(kNoWaypoint));
}

}  // namespace
}  // namespace game

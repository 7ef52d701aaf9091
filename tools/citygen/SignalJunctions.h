// The junctions that get traffic lights: light groups at the avenue crossings downtown, single
// lights on every approach of the other main junctions.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "LaneGraph.h"
#include "StreetPlan.h"

namespace game::citygen {

// A lane that ends at the junction.
struct Approach {
    int lane = 0;
    glm::vec2 dir{0.0f};    // of travel
    glm::vec2 right{0.0f};  // the kerb side
    bool avenue = false;    // along z: a light group's side 1
};

struct SignalJunction {
    int junction = 0;
    glm::vec2 centre{0.0f};
    bool group = false;
    std::string name;  // "<avenue> & <street>"
    std::vector<Approach> approaches;
};

class SignalJunctions {
public:
    // Stop lines stand this far from the junction's centre, before the zebra crossing.
    static constexpr float kStopLine = 11.5f;
    // Groups within this of the centre, single lights up to the reach of the zebra crossings.
    static constexpr float kGroupsWithin = 200.0f;
    static constexpr float kSinglesWithin = 320.0f;

    static std::vector<SignalJunction> Choose(const StreetPlan& plan, const LaneGraph& lanes);
};

}  // namespace game::citygen

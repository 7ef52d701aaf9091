// The target index a path vehicle takes after arriving at its target, for every path mode.
#pragma once

#include "PathType.h"

namespace game {

struct PathAdvance {
    int index = 0;
    int indexStep = 1;
    bool finished = false;    // a one-way walk is over
    bool reachedEnd = false;  // an end of the path was reached: the end-of-path message goes out
};

// `count` nodes, arrived at node `index`; travelling backwards never targets node 0.
PathAdvance AdvanceAlongPath(PathType type, bool reverse, int count, int index, int indexStep);

}  // namespace game

// The truck root's DashBoardCabin, wired to the needles, gear text, lamps and light sources
// the cluster and the chassis build.
#pragma once

#include "PrefabParts.h"

namespace game {

class CabinControls {
public:
    static Json Component();
};

}  // namespace game

// The wheel all traffic cars share, scaled to each model by its object (x width, y and z
// radius): a tyre round an alloy rim of radius 1 and width 1, its outer face towards +x, its
// axle along x, centred on the hub; the twin version adds an inner tyre (the bus's rear).
#pragma once

#include "MeshBuilder.h"

namespace cars {

class WheelMesh {
public:
    static MeshBuilder Build(bool twin);
};

}  // namespace cars

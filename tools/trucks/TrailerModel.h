// The figures that make each trailer what it is: its body, length, load and paint.
#pragma once

#include <string>
#include <vector>

#include "TruckModel.h"

namespace game {

enum class TrailerBody { Box, Tank, Flatbed };

struct TrailerModel {
    std::string name;
    TrailerBody body = TrailerBody::Box;
    float bodyLength = 7.0f;             // m, the drawbar not included
    float bodyHeight = 2.6f;             // box walls, tank diameter or flatbed load, m
    float drawbar = 1.9f;                // from the body's front face to the eye, m
    float massKg = 4000;                 // loaded
    bool jockeyWheel = true;             // the auxiliary wheel it stands on uncoupled
    Colour paint{0.8f, 0.1f, 0.1f};      // "Paint01": stripes, rails and trim colour
    Colour bodyPaint{0.9f, 0.9f, 0.9f};  // "Paint02": the body
};

// Box, tank and flatbed, in that order.
const std::vector<TrailerModel>& TrailerModels();

}  // namespace game

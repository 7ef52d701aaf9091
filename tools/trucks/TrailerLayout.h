// Where the parts of a trailer go, in its own space: x right, y up, z forward, the ground at
// y = 0 and the middle of the tandem axle at z = 0.
#pragma once

#include <array>

#include "TrailerModel.h"

namespace game {

struct TrailerLayout {
    explicit TrailerLayout(const TrailerModel& model);

    static constexpr float kWidth = 2.5f;
    static constexpr float kWheelRadius = 0.46f;
    static constexpr float kTyreWidth = 0.4f;
    static constexpr float kAxleSpacing = 1.32f;
    static constexpr float kSuspensionTravel = 0.3f;
    static constexpr float kRestCompression = 0.4f;
    // The body sits this far ahead of the axles, so the drawbar carries a little of the load.
    static constexpr float kBodyAhead = 0.4f;
    // Share of the weight on the wheels; the rest rests on the truck's hitch.
    static constexpr float kWheelShare = 0.95f;

    std::array<float, 2> axleZ{};
    float wheelX = 0;
    float wheelMountY = 0;  // where the suspension rays start
    float frameTop = 0;     // the floor of the body
    float frameBottom = 0;
    float bodyFront = 0;
    float bodyBack = 0;
    float bodyMid = 0;
    float eyeZ = 0;
    float centreOfMassZ = 0;
};

}  // namespace game

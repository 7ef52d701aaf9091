// Rounding to the generator's grid.
#include "PrefabNumbers.h"

#include <cmath>

namespace game::prefab {

// Counts the value in grid steps, rounds that count and divides back, giving a vector the same
// treatment per component.
Json PrefabNumbers::Of(float value) const {
    const double steps = std::nearbyint(static_cast<double>(value) * stepsPerUnit_);
    // At 100 steps a unit, -2.0 is -200 steps, a multiple of 100, so it becomes the integer -2.
    if (wholeAsInteger_ && std::fmod(steps, stepsPerUnit_) == 0.0) {
        return static_cast<long long>(steps / stepsPerUnit_);
    }
    const double rounded = steps / stepsPerUnit_;
    return rounded == 0.0 ? 0.0 : rounded;
}

Json PrefabNumbers::Of(glm::vec3 value) const {
    return Json::array({Of(value.x), Of(value.y), Of(value.z)});
}

}  // namespace game::prefab

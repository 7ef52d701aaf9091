// How a generator rounds the numbers it writes into prefabs, so files stay short and diff
// cleanly between runs.
#pragma once

#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

namespace game::prefab {

using Json = nlohmann::ordered_json;

class PrefabNumbers {
public:
    // Centimetres, whole metres without a fraction: plenty for a city and its jobs.
    static constexpr PrefabNumbers Centimetres() { return PrefabNumbers(100, true); }
    // Millimetres, always with a fraction: the trucks' body work and tuning.
    static constexpr PrefabNumbers Millimetres() { return PrefabNumbers(1000, false); }

    // Half steps round to even; -0 is written as 0.
    Json Of(float value) const;
    Json Of(glm::vec3 value) const;

private:
    constexpr PrefabNumbers(int stepsPerUnit, bool wholeAsInteger)
        : stepsPerUnit_(stepsPerUnit), wholeAsInteger_(wholeAsInteger) {}

    int stepsPerUnit_;
    bool wholeAsInteger_;
};

}  // namespace game::prefab

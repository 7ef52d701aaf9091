// A keyframed clip: curves that move, turn or scale objects below the animated one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

struct AnimationKey {
    float time = 0;  // seconds
    Vec3 value{0, 0, 0};
};

struct AnimationCurve {
    std::string path;                   // child path below the animated object; empty: itself
    std::string property = "position";  // "position", "rotation" (Euler degrees) or "scale"
    std::vector<AnimationKey> keys;     // by rising time
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;

    // Poses the objects below `root` as the clip has them at `seconds` (clamped to the clip).
    void Sample(SceneObject& root, float seconds) const;
    // The value of a curve at a time: linear between keys, held before the first and after
    // the last.
    static Vec3 Evaluate(const AnimationCurve& curve, float seconds);
};

}  // namespace platform

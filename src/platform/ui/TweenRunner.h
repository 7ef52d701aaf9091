// Runs the tweens of scene objects on game time, at most one per object, reporting each
// step's value to a callback. A tween of an inactive object waits; one whose object is
// destroyed is dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Tween.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

class TweenRunner {
public:
    using Step = std::function<void(Vec2)>;

    // Starts a tween on `owner`, stopping the one it was running. The first step comes with
    // the next Advance; the last reports `to` exactly, then `onComplete` runs.
    void Move(SceneObject& owner, Vec2 from, Vec2 to, float seconds, Step onStep,
              std::function<void()> onComplete = {});
    void Stop(const SceneObject& owner);
    bool IsRunning(const SceneObject& owner) const;
    // One frame of `dt` game seconds.
    void Advance(float dt);

private:
    struct Entry {
        Ref<SceneObject> owner;
        Tween tween;
        Step onStep;
        std::function<void()> onComplete;
        bool stopped = false;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace platform

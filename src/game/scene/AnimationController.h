// Starts its object's animation at normal speed.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animation;
}  // namespace platform

namespace game {

class AnimationController : public platform::Behaviour {
public:
    enum class AnimationStatus { idle = 0, walk = 1, run = 2 };

    // None: the animation on this object.
    platform::Ref<platform::Animation> animator;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

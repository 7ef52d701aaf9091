// The start-up speed and the registration.
#include "AnimationController.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animation.h"

namespace game {

// Sets the "Speed" parameter to 1 once, at start. A reference already set in `animator` wins over
// the object's own component, and if neither exists nothing happens.
void AnimationController::Start() {
    if (!animator) animator = Owner().GetComponent<platform::Animation>();
    if (platform::Animation* animation = animator.Get()) animation->SetFloat("Speed", 1.0f);
}

LONGHAUL_REGISTER_TYPE(AnimationController) {
    type.Base<platform::Behaviour>().Field("animator", &AnimationController::animator);
}

}  // namespace game

// Keeps the minimap camera's carrier high above the truck, turned with the truck's heading.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapCameraController : public platform::Behaviour {
public:
    static constexpr float kHeight = 400.0f;

    // With no truck the camera stays where it is.
    void FixedUpdate() override;

    // The rotation about the vertical axis alone: no pitch or roll from a slope.
    static platform::Quat Heading(platform::Quat rotation);
};

}  // namespace game

// A path-authoring aid that names a chain of "WP_" markers and the colour to draw it in while
// the city is laid out; it does nothing in the game.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class PopulationPath : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> path;
    platform::Color color{1, 0.92f, 0.016f, 1};

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

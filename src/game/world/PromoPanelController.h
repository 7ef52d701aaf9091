// A promotion panel's parts as the scene places them; nothing is shown through it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

class PromoPanelController : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textPromoTitle;
    platform::Ref<platform::SceneObject> panel;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

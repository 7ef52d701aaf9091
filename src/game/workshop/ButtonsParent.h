// A row of decal option buttons: clears the highlight of every button in it.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class ButtonsParent : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Image>> listOfButtonBackground;

    bool WantsFrameHooks() const override { return false; }
    void ClearSelection();
};

}  // namespace game

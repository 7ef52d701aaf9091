// Writes the game's version on a text label when it starts.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

namespace game {

class GameVersion : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textGameVersion;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

// Marks the object whose pose the player hears from (usually the active camera).
#pragma once

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    // The listener enabled last, or none.
    static AudioListener* Active();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace platform

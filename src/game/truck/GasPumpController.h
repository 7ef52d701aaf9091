// The gas-pump panel of the HUD; the driving scene opens it and listens for it to close.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace game {

// One listener of the panel's close; `owner` tells listeners apart so each can leave again.
struct OnRefuelCompleted {
    const platform::Object* owner = nullptr;
    std::function<void()> callback;
};

class GasPumpController : public platform::Behaviour {
public:
    std::vector<OnRefuelCompleted> onRefuelCompleted;

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

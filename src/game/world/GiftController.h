// A gift button: opens a configured web page in the system browser and records that it was
// pressed.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class GiftController : public platform::Behaviour {
public:
    std::string analyticsTag;  // name of the usage event
    std::string giftUrl;       // the page to open

    void OnButtonGiftClicked();
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

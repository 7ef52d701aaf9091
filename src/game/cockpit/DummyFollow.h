// A stand-in that sits where the player's truck is, copied every physics step, for things that
// should follow the truck without being part of it.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class DummyFollow : public platform::Behaviour {
public:
    void FixedUpdate() override;
};

}  // namespace game

// Keeps the spawning volume (tagged "NPCCreator") centred on the player's truck: as it moves,
// path nodes it reaches make vehicles and vehicles it leaves behind go away. It moves by
// position only, so the area does not swing round with the truck.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class NPCCreatorFollow : public platform::Behaviour {
public:
    // Metres the truck may get from the volume's centre before the volume catches up.
    static constexpr float kLag = 10;

    void Awake() override;
    void Update() override;
};

}  // namespace game

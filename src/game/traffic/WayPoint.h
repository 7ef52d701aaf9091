// A node of a path that path vehicles drive along, and the place where they appear: when the
// spawning volume that travels with the player reaches the node's trigger volume, a vehicle is
// made here, up to the cap on vehicles alive.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class NPCPathController;

class WayPoint : public platform::Behaviour {
public:
    platform::Ref<WayPoint> nextWayPoint;
    // Position in its path's node list; written as the path assembles (node 0 keeps its own).
    int index = 0;
    bool isPausePoint = false;
    float pauseTime = 0;
    float speedAmount = 1;
    platform::Ref<NPCPathController> npcPathController;
    // A vehicle has started its wait for this node; the next arrival past it clears it.
    bool alreadyStopHere = false;

    // Vehicles alive at once: 3, or the graphics quality level when that is higher.
    static int GetMaxNPCNumber();

    void Start() override;
    // Only the spawning volume (tagged "NPCCreator") makes vehicles: a truck or a vehicle
    // driving over the node would have one appear inside it.
    void OnTriggerEnter(platform::Collider& other) override;
    bool WantsFrameHooks() const override { return false; }

private:
    void Spawn();
};

}  // namespace game

// Streams one block of the city: the player's truck driving into the block's volume places the
// block from its template, and the truck leaving takes it away again, so only the blocks around
// the truck are in the scene.
#pragma once

#include <string>

#include "game/drive/TruckVisit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CityCreatorController : public platform::Behaviour {
public:
    std::string templateName;                          // resource path of the block's prefab
    platform::Ref<platform::SceneObject> currentCity;  // the block now placed, or none
    bool creatingCity = false;  // a block was asked for and the truck has not left yet

    // Places the block at this object's position and rotation, at once.
    void performCreation();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnDisable() override { visit_.Clear(); }
    bool WantsFrameHooks() const override { return false; }

private:
    void RemoveBlock();

    // The truck has three colliders, each crossing the edge on its own: the block stays until
    // the last of them has left.
    TruckVisit visit_;
};

}  // namespace game

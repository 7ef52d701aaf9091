// Gives a car body one of several colours by the number in its object's name ("Saloon 2"
// takes material 2), once at start.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace game {

class CarColor : public platform::Behaviour {
public:
    std::vector<platform::Material> listOfMaterial;
    int colorIndex = 0;
    platform::Ref<platform::MeshRenderer> meshRenderer;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

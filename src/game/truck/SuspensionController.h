// A shock absorber of the truck model: stretches along its local z axis with its distance to a
// shaft on the axle, so it spans the chassis and the axle as the suspension works.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class SuspensionController : public platform::Behaviour {
public:
    float suspensionSize = 0.25f;  // the part's length at scale 1
    float initialDistance = 0;     // distance to the shaft at rest
    platform::Ref<platform::SceneObject> referenceShaft;
    std::string audioClip;  // kept with the model's data; the part makes no sound

    // The z scale at a distance to the shaft: 1 at rest, 1/size more per metre further.
    static float StretchAt(float distance, float initialDistance, float suspensionSize);

    void FixedUpdate() override;

private:
    bool warned_ = false;
};

}  // namespace game

// On a camera: whatever stands between the camera and its target turns see-through while it
// blocks the view, and fades back once it no longer does.
#pragma once

#include <cstdint>
#include <vector>

#include "FadeoutLOSInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
class SceneObject;
}

namespace game {

class FadeoutLineOfSight : public platform::Behaviour {
public:
    uint32_t layerMask = 1u << 1;
    platform::Ref<platform::SceneObject> target;
    float fadeSpeed = 1;  // alpha per game second, both ways
    // Offset of the four outer rays from the centre one, in the camera's own axes.
    float occlusionRadius = 0.3f;
    float fadedOutAlpha = 0.3f;
    std::vector<FadeoutLOSInfo> fadedOutObjects;

    void FixedUpdate() override;

private:
    void CollectBlockers(float distance);
    void MarkBlocking(platform::MeshRenderer& renderer);
    // False once the entry has faded all the way back and can go.
    bool StepEntry(FadeoutLOSInfo& entry, float dt) const;

    std::vector<platform::RaycastHit> hits_;
};

}  // namespace game

// The rear-view mirror camera: a live mirror from the second quality level up, a static chrome
// one below it, and never shadows in the mirror's picture.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class Camera;
class MeshRenderer;
}  // namespace platform

namespace game {

class QualityController;

class DisableCameraShadow : public platform::Behaviour {
public:
    platform::Material dynamicMirror;  // the live picture
    platform::Material staticMirror;   // the chrome look
    platform::Ref<platform::MeshRenderer> mirror;
    float shadowDistance = 0;  // the main view's, saved while the mirror draws
    platform::Ref<platform::Camera> currentCamera;
    float pauseWaitForSeconds = 0;  // kept for scene data; nothing reads it

    static constexpr float kFarClipPlane = 300;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnQualityChange();

    bool WantsFrameHooks() const override { return false; }

private:
    void Subscribe();
    void Unsubscribe();
    // Every material of the mirror whose name contains `name` becomes `replacement`.
    void ReplaceMirrorMaterials(std::string_view name, const platform::Material& replacement);

    platform::Ref<QualityController> subscribedTo_;
    int ticket_ = 0;
};

}  // namespace game

// The mirror's reaction to the quality level and its shadow-free drawing.
#include "DisableCameraShadow.h"

#include "QualityController.h"
#include "game/core/Constants.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace game {

using platform::QualitySettings;

// Keeps the mirror camera in step with the quality level and turns shadows off while it renders.
// Start finds the camera, hooks its render callbacks and applies the current level; after that the
// controller's event drives OnQualityChange. Subscribing is tied to enabling and disabling, and
// Start repeats it for a controller that appeared late.
void DisableCameraShadow::Start() {
    currentCamera = Owner().GetComponent<platform::Camera>();
    if (platform::Camera* camera = currentCamera.Get()) {
        camera->farClipPlane = kFarClipPlane;
        const platform::Ref<DisableCameraShadow> self(this);
        camera->onPreRender = [self](platform::Camera&) {
            if (DisableCameraShadow* d = self.Get()) {
                // The shadow distance is a global setting, so it is saved before the mirror draws
                // and put back afterwards. A value of 150 goes to 0 for the mirror and returns to
                // 150 for the next camera.
                d->shadowDistance = QualitySettings::ShadowDistance();
                QualitySettings::SetShadowDistance(0);
            }
        };
        camera->onPostRender = [self](platform::Camera&) {
            if (DisableCameraShadow* d = self.Get()) {
                QualitySettings::SetShadowDistance(d->shadowDistance);
            }
        };
    }
    // A mirror enabled before the scene's controller woke up has not joined its event yet.
    Subscribe();
    // The event reports only later changes, so the level already in force is applied by hand.
    OnQualityChange();
}

void DisableCameraShadow::OnEnable() { Subscribe(); }

void DisableCameraShadow::OnDisable() { Unsubscribe(); }

void DisableCameraShadow::OnDestroy() {
    Unsubscribe();
    if (platform::Camera* camera = currentCamera.Get()) {
        camera->onPreRender = nullptr;
        camera->onPostRender = nullptr;
    }
}

void DisableCameraShadow::Subscribe() {
    QualityController* controller = QualityController::Instance.Get();
    // Makes repeated calls harmless: OnEnable and Start may both get here, yet one subscription
    // results.
    if (!controller || subscribedTo_ == controller) return;
    // Leaves a previous controller first, because ticket_ is about to be overwritten and its old
    // value is needed to unsubscribe.
    Unsubscribe();
    const platform::Ref<DisableCameraShadow> self(this);
    ticket_ = controller->onQualityChange.Subscribe([self] {
        if (DisableCameraShadow* d = self.Get()) d->OnQualityChange();
    });
    subscribedTo_ = controller;
}

void DisableCameraShadow::Unsubscribe() {
    if (QualityController* controller = subscribedTo_.Get()) {
        controller->onQualityChange.Unsubscribe(ticket_);
    }
    subscribedTo_ = nullptr;
}

void DisableCameraShadow::OnQualityChange() {
    platform::Camera* camera = currentCamera.Get();
    if (!camera) return;
    const int level = QualitySettings::QualityLevel();
    // Acts only when the camera's state disagrees with the level, so a repeated notification swaps
    // nothing. The enabled flag doubles as the record of which material is in place.
    if (camera->Enabled() && level <= Constants::QUALITY_LEVEL_SIMPLE) {
        camera->SetEnabled(false);
        ReplaceMirrorMaterials(Constants::MATERIAL_DYNAMIC_MIRROR, staticMirror);
    } else if (!camera->Enabled() && level >= Constants::QUALITY_LEVEL_GOOD) {
        camera->SetEnabled(true);
        ReplaceMirrorMaterials(Constants::MATERIAL_STATIC_MIRROR, dynamicMirror);
    }
}

void DisableCameraShadow::ReplaceMirrorMaterials(std::string_view name,
                                                 const platform::Material& replacement) {
    platform::MeshRenderer* renderer = mirror.Get();
    if (!renderer) return;
    for (platform::Material& m : renderer->materials) {
        // Matches part of the name, so a material with a prefix or suffix is replaced too.
        // Swapping back searches for the other constant, so each replacement's name must contain
        // its own.
        if (m.name.find(name) != std::string::npos) m = replacement;
    }
}

LONGHAUL_REGISTER_TYPE(DisableCameraShadow) {
    using D = DisableCameraShadow;
    type.Base<platform::Behaviour>()
        .Field("dynamicMirror", &D::dynamicMirror)
        .Field("staticMirror", &D::staticMirror)
        .Field("mirror", &D::mirror)
        .Field("shadowDistance", &D::shadowDistance)
        .Field("currentCamera", &D::currentCamera)
        .Field("pauseWaitForSeconds", &D::pauseWaitForSeconds)
        .Operation("OnQualityChange", &D::OnQualityChange);
}

}  // namespace game

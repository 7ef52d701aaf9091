// Takes one photo with a camera that is enabled only for that purpose: the speeding ticket's
// roadside camera, a paint slot's preview.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"

namespace game {

class CameraScreenShot : public platform::Behaviour {
public:
    static constexpr int kJpegQuality = 75;

    // Gets the JPEG bytes of each photo.
    std::function<void(const std::vector<std::uint8_t>&)> onTakePhoto;
    platform::Ref<platform::Camera> currentCamera;
    int resWidth = 2550;
    int resHeight = 3300;

    // Enables the camera and, once this frame's updates have run, renders it once at
    // resWidth x resHeight, hands the JPEG to onTakePhoto and disables the camera again.
    void TakeShot();

    bool WantsFrameHooks() const override { return false; }
    // A shot cut short by the disable must not leave the camera on.
    void OnDisable() override;

private:
    platform::Routine ShootAtEndOfFrame();
};

}  // namespace game

// The reduced-resolution target and its wiring.
#include "ResolutionController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTargetLibrary.h"
#include "platform/ui/Image.h"

namespace game {

// Sizes an off-screen target from the screen and makes it both the camera's output and the image's
// picture. This happens once, in Start, so a later change of scale or screen size does not reach
// the target.
ResolutionController::Size ResolutionController::TargetSize(float scale, int screenWidth,
                                                            int screenHeight) {
    auto side = [scale](int screen) {
        // At scale 0.5 a side of 1125 gives 562.5 and becomes 562, while scale 0 still gives 1.
        return std::max(1, static_cast<int>(std::nearbyint(scale * static_cast<float>(screen))));
    };
    return {side(screenWidth), side(screenHeight)};
}

void ResolutionController::Start() {
    const platform::DeviceState& device = platform::Device::State();
    const Size size = TargetSize(scale, device.screenWidth, device.screenHeight);
    renderTexture = std::string(kTargetName);
    // Defined before the camera and the image are given the name, so neither refers to a target
    // that does not exist yet.
    platform::RenderTargetLibrary::Define(renderTexture, size.width, size.height);
    if (platform::Camera* camera = currentCamera.Get()) camera->targetTexture = renderTexture;
    if (platform::Image* image = rawImage.Get()) image->sprite = renderTexture;
}

LONGHAUL_REGISTER_TYPE(ResolutionController) {
    using R = ResolutionController;
    type.Base<platform::Behaviour>()
        .Field("currentCamera", &R::currentCamera)
        .Field("scale", &R::scale)
        .Field("rawImage", &R::rawImage)
        .Field("renderTexture", &R::renderTexture);
}

}  // namespace game

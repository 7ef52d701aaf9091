// Draws the 3D view into an off-screen target at a share of the screen's resolution and shows
// it stretched over the screen in a user-interface image.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace game {

class ResolutionController : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> currentCamera;
    float scale = 1;  // share of the screen resolution
    platform::Ref<platform::Image> rawImage;
    // The target's name, chosen at start; the camera and the image both name it.
    std::string renderTexture;

    static constexpr std::string_view kTargetName = "ResolutionView";

    void Start() override;

    // `scale` x the screen size, each side rounded half to even, at least one pixel.
    struct Size {
        int width;
        int height;
    };
    static Size TargetSize(float scale, int screenWidth, int screenHeight);

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

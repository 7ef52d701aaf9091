// A frame-time readout: the smoothed real frame time, the frame rate it makes, and a frame
// counter that runs to 2000 and starts again.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

class FPSDisplay : public platform::Behaviour {
public:
    static constexpr int kCountLimit = 2000;

    float deltaTime = 0.0f;  // smoothed real seconds per frame
    platform::Ref<platform::Text> textFPS;
    int count = 0;

    void Update() override;
    // After every update of the frame, as the interface is about to be laid out and drawn.
    void LateUpdate() override;

    // "16.7 ms (60 fps) - 12"; a frame time of zero reads as 0 fps.
    static std::string Describe(float deltaTime, int count);
};

}  // namespace game

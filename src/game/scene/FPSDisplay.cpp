// The readout's smoothing, counter, text and registration.
#include "FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void FPSDisplay::Update() {
    // Real time: a paused game (time scale 0) still draws frames, and a frame time of 0 would
    // make the rate infinite.
    deltaTime += (platform::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
    count = count + 1 > kCountLimit ? 0 : count + 1;
}

void FPSDisplay::LateUpdate() {
    if (platform::Text* label = textFPS.Get()) label->text = Describe(deltaTime, count);
}

std::string FPSDisplay::Describe(float deltaTime, int count) {
    const float fps = deltaTime > 0.0f ? std::nearbyint(1.0f / deltaTime) : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps) - %d", deltaTime * 1000.0f, fps, count);
    return text;
}

LONGHAUL_REGISTER_TYPE(FPSDisplay) {
    type.Base<platform::Behaviour>()
        .Field("deltaTime", &FPSDisplay::deltaTime)
        .Field("textFPS", &FPSDisplay::textFPS)
        .Field("count", &FPSDisplay::count);
}

}  // namespace game

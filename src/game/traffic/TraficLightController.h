// A single traffic light on its own red, green, yellow cycle; its trigger volume over the
// approach tells the road-graph cars inside it which light to obey.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class Collider;
class MeshRenderer;
}  // namespace platform

namespace game {

enum class TraficLightStatus { red = 0, green = 1, yellow = 2 };

class TraficLightController : public platform::Behaviour {
public:
    static constexpr float kYellowSeconds = 2;

    float traficLightTime = 15;  // the red phase; green lasts this minus the yellow
    TraficLightStatus currentStatus = TraficLightStatus::red;
    TraficLightStatus nextStatus = TraficLightStatus::red;
    // [0] red, [1] yellow, [2] green; any of them may be missing.
    std::vector<platform::Ref<platform::MeshRenderer>> listOfLights;
    platform::Material materialRedLight;
    platform::Material materialYellowLight;
    platform::Material materialGreenLight;
    platform::Material materialLightOff;
    // The first change waits this long, showing red, so crossing roads can take turns.
    float startDelay = 0;

    void Start() override;
    void ChangeLight();
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    bool WantsFrameHooks() const override { return false; }

private:
    // Seconds the phase just shown lasts.
    float PhaseSeconds(TraficLightStatus shown) const;

    // Each change is scheduled from the previous one's planned time, not from the frame it
    // ran in, so lights that share a cycle stay in step however long the game runs.
    double nextChangeAt_ = 0;
};

}  // namespace game

// The gas-pump panel of the HUD: counts litres and cost up while the pump runs, charges the
// player and closes, telling whoever opened it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace game {

// One listener of the panel's close; `owner` tells listeners apart so each can leave again.
struct OnRefuelCompleted {
    const platform::Object* owner = nullptr;
    std::function<void()> callback;
};

class GasPumpController : public platform::Behaviour {
public:
    static constexpr float kLitresPerTick = 0.25f;
    static constexpr float kFirstTickSeconds = 2.0f;
    static constexpr float kTickSeconds = 0.05f;
    static constexpr float kCloseAfterSeconds = 3.0f;

    std::vector<OnRefuelCompleted> onRefuelCompleted;
    platform::Ref<platform::Text> textAvailableMoney;
    platform::Ref<platform::Text> textLiters;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::AudioSource> gasPump;
    platform::Ref<platform::AudioSource> gasPumpFinished;
    int maxLiters = 0;  // what the tank takes, fixed as the panel opens
    float currentLiters = 0;
    int refuelCost = 0;

    // Litres a tank of `capacity` litres takes at a tank state; an over-empty tank takes one
    // full tank, never more.
    static int LitresToFill(float tankState, int capacity);
    // Cash for `litres`, to the nearest whole amount (a half to the even one).
    static int CostOf(float litres);

    void OnEnable() override;
    void OnDisable() override;
    // One pumping tick.
    void Animate();
    // Closes the panel and runs its listeners.
    void CloseGasPump();

private:
    void FinishPumping();
    void ShowCash() const;
};

}  // namespace game

// Follows the quality level with the lighting model of the scene's surfaces: the cheap diffuse
// one at the lowest level, the full one above it. It polls the level every second of game time.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class MaterialByQuality : public platform::Behaviour {
public:
    bool isGlobal = false;  // only a global instance does anything
    int qualityLevel = -1;  // the level last applied

    static constexpr float kPollSeconds = 1;

    void Start() override;
    // Swaps the shaders when the level differs from the one last applied.
    void CheckQualityLevel();

    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

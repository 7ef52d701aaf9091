// A fixed polyline on the minimap through the children named 1, 2, ... N, drawn once.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace game {

class DrawMissionPath : public platform::Behaviour {
public:
    static constexpr float kLineWidth = 20.0f;

    platform::Material material;

    // Each point carries the segment to the next one; a point that already has a line
    // keeps it.
    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace game

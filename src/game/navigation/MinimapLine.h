// Lines drawn for the minimap camera alone: the GPS route and the fixed mission paths.
#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace game {

class MinimapLine {
public:
    // Puts `carrier` on the "Minimap" layer and gives it a line through the world points,
    // of the same width at both ends.
    static platform::LineRenderer& Attach(platform::SceneObject& carrier,
                                          const platform::Material& material, float width,
                                          std::span<const platform::Vec3> points);
};

}  // namespace game

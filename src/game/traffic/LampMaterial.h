// Lighting or dimming one lamp of a traffic light; lamps left out of a light's lists are
// skipped, so a light may stand without some of its lamps.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace game {

// The lamp's first material becomes `material`; nothing happens for a missing lamp.
void ShowOnLamp(const platform::Ref<platform::MeshRenderer>& lamp,
                const platform::Material& material);

// The lamp at `index` of `lamps`, when the list has one there.
void ShowOnLamp(const std::vector<platform::Ref<platform::MeshRenderer>>& lamps, std::size_t index,
                const platform::Material& material);

}  // namespace game

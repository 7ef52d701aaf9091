// Lamp materials of the traffic lights.
#include "LampMaterial.h"

#include "platform/render/MeshRenderer.h"

namespace game {

void ShowOnLamp(const platform::Ref<platform::MeshRenderer>& lamp,
                const platform::Material& material) {
    platform::MeshRenderer* renderer = lamp.Get();
    if (!renderer) return;
    // An empty list has no front to assign to, so the material is added instead. Otherwise only
    // the first one changes.
    if (renderer->materials.empty()) {
        renderer->materials.push_back(material);
    } else {
        renderer->materials.front() = material;
    }
}

void ShowOnLamp(const std::vector<platform::Ref<platform::MeshRenderer>>& lamps, std::size_t index,
                const platform::Material& material) {
    // An index past the end is ignored here; an empty reference is left to the other overload.
    if (index < lamps.size()) ShowOnLamp(lamps[index], material);
}

}  // namespace game

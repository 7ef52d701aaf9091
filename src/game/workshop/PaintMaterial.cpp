// Finding a truck's paint materials by name among its renderers.
#include "PaintMaterial.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace game {

platform::Color PaintMaterial::GetColor() const {
    if (!truck) return platform::Color{};
    for (const platform::MeshRenderer* renderer :
         truck->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        for (const platform::Material& material : renderer->materials) {
            if (material.name == name) return material.color;
        }
    }
    return platform::Color{};
}

bool PaintMaterial::SetColor(platform::Color color) const {
    if (!truck) return false;
    bool found = false;
    for (platform::MeshRenderer* renderer :
         truck->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        for (platform::Material& material : renderer->materials) {
            if (material.name != name) continue;
            material.color = color;
            found = true;
        }
    }
    return found;
}

LONGHAUL_REGISTER_RECORD(PaintMaterial) {
    type.Field("truck", &PaintMaterial::truck)
        .Field("name", &PaintMaterial::name)
        .Operation("GetColor", &PaintMaterial::GetColor)
        .Operation("SetColor", &PaintMaterial::SetColor);
}

}  // namespace game

// Finding a root's materials of one name once, then reading and writing them as one.
#include "MaterialGroup.h"

namespace platform {

MaterialGroup::MaterialGroup(SceneObject& root, std::string name) : name_(std::move(name)) {
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
            if (renderer->materials[i].name == name_) slots_.push_back({renderer, i});
        }
    }
}

Material* MaterialGroup::Resolve(const Slot& slot) const {
    MeshRenderer* renderer = slot.renderer.Get();
    // The renderer's list may have been replaced since the walk: never write a stranger.
    if (!renderer || slot.index >= renderer->materials.size()) return nullptr;
    Material& material = renderer->materials[slot.index];
    return material.name == name_ ? &material : nullptr;
}

Color MaterialGroup::GetColor() const {
    for (const Slot& slot : slots_) {
        if (const Material* material = Resolve(slot)) return material->color;
    }
    return Color{};
}

bool MaterialGroup::SetColor(Color color) const {
    bool found = false;
    for (const Slot& slot : slots_) {
        if (Material* material = Resolve(slot)) {
            material->color = color;
            found = true;
        }
    }
    return found;
}

bool MaterialGroup::Empty() const {
    for (const Slot& slot : slots_) {
        if (Resolve(slot)) return false;
    }
    return true;
}

}  // namespace platform

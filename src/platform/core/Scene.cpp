// Root list of a scene.
#include "Scene.h"

#include <algorithm>

#include "SceneChanges.h"

namespace platform {

// Keeps the scene's owning list of root objects in the order they were added, sets or clears a
// root's pointer back to the scene as it comes and goes, and notes each attach and detach in
// SceneChanges.
SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneChanges::Note();
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    return *roots_.back();
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) return nullptr;
    SceneChanges::Note();
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

// Looks at roots only, not their children; the first match wins.
SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->name == name && !r->IsPendingDestroy()) return r.get();
    }
    return nullptr;
}

}  // namespace platform

// Enable state and type lookup of components.
#include "Component.h"

#include "Reflection.h"
#include "Runtime.h"
#include "SceneChanges.h"
#include "SceneObject.h"

namespace platform {

// Answers a component's questions about its owner, state and reflected type; GetTransform needs an
// owner, while the enable calls cope without one.
Transform& Component::GetTransform() const { return owner_->transform; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the runtime is told, so code run by that call already sees the new
    // state.
    enabled_ = enabled;
    SceneChanges::Note();
    if (owner_) {
        if (Runtime* rt = Runtime::Current()) rt->OnEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && !pendingDestroy_ && owner_ && owner_->ActiveInHierarchy();
}

const TypeInfo* Component::Type() const { return TypeRegistry::Instance().TypeOf(*this); }

std::string Component::TypeName() const {
    const TypeInfo* t = Type();
    return t ? t->name : "Component";
}

}  // namespace platform

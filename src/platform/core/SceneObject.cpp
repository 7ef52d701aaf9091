// Hierarchy edits and component attachment; lifecycle consequences go through the runtime.
#include "SceneObject.h"

#include <algorithm>

#include "Component.h"
#include "MessageDispatch.h"
#include "Reflection.h"
#include "Runtime.h"
#include "Scene.h"
#include "SceneChanges.h"

namespace platform {

// Keeps the object tree consistent while objects move, toggle and gain components. Each object
// owns its children and components through unique pointers and holds a plain pointer back to its
// parent; the scene pointer is read only from the topmost object, so questions about scene or
// activity climb the parent chain. Edits that affect lifecycle finish changing the tree before
// they tell the current runtime, if there is one, so it sees the new state.
SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Children first, then components, so a component never outlives the object it is on.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent this object is inactive in the hierarchy both before and after, so
    // only its own flag changes and the runtime is not told.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    SceneChanges::Note();
    if (!parentActive) return;
    if (Runtime* rt = Runtime::Current()) rt->OnActiveChanged(*this, active);
}

Scene* SceneObject::OwnerScene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

bool SceneObject::BroadcastMessage(std::string_view operation, const Json& argument) {
    return MessageDispatch::Deliver(MessageDispatch::Receivers(*this, true), operation, argument);
}

bool SceneObject::IsLive() const {
    Scene* s = OwnerScene();
    return s && s->IsLive();
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// The list searched depends on where the object hangs: its parent's children, or the scene's
// roots. With neither it searches its own children, does not find itself there and returns -1.
int SceneObject::SiblingIndex() const {
    const auto& list = parent_        ? parent_->children_
                       : OwnerScene() ? OwnerScene()->Roots()
                                      : children_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// Takes one name per pass: "Panel/Title" finds the child "Panel", then its child "Title". An empty
// path returns this object. A leading slash asks for a child with an empty name, so the form
// Path() returns, with its leading slash and root name, is not the form expected here.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_) {
            // Objects awaiting destruction are still in the list but no longer match, so a
            // replacement of the same name is found. Among duplicates the first in sibling order
            // wins.
            if (!c->pendingDestroy_ && c->name == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

// Hands ownership to the caller, which must put the object somewhere or it is destroyed. Only
// direct children are found; for others the result is null and nothing changes.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    SceneChanges::Note();
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    Vec3 worldPos = transform.Position();
    Quat worldRot = transform.Rotation();
    bool wasActive = ActiveInHierarchy();
    // Read before detaching, because DetachChild clears the parent link and the climb to the root
    // would then end at this object.
    Scene* scene = OwnerScene();

    std::unique_ptr<SceneObject> self;
    if (parent_) {
        self = parent_->DetachChild(*this);
    } else if (scene) {
        self = scene->DetachRoot(*this);
    }
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
        SceneChanges::Note();
    } else if (scene) {
        scene->AddRoot(std::move(self));
    }
    // The local pose still refers to the old parent, so it is recomputed before the runtime is
    // told. With plain offsets, local x 2 under a parent at 10 is world 12, and becomes local 7
    // under a parent at 5. Scale is not compensated.
    if (keepWorldPose) transform.SetPositionAndRotation(worldPos, worldRot);
    bool nowActive = ActiveInHierarchy();
    // An active object is woken even when it was active before: moved out of a subtree that is
    // still waking (an OnEnable handing its children on), it would miss its wake. Waking twice
    // does nothing.
    if (wasActive != nowActive || nowActive) {
        if (Runtime* rt = Runtime::Current()) rt->OnActiveChanged(*this, nowActive);
    }
}

void SceneObject::SetAsLastSibling() {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(),
                               [this](const auto& c) { return c.get() == this; });
        // Shifts the later siblings forward by one and keeps their order: moving A in A, B, C
        // gives B, C, A.
        if (it != list.end()) std::rotate(it, it + 1, list.end());
        SceneChanges::Note();
    } else if (Scene* scene = OwnerScene()) {
        if (auto self = scene->DetachRoot(*this)) scene->AddRoot(std::move(self));
    }
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    child->parent_ = this;
    children_.push_back(std::move(child));
    SceneChanges::Note();
    return *children_.back();
}

std::string SceneObject::Path() const {
    std::string path;
    for (const SceneObject* o = this; o; o = o->parent_) path = "/" + o->name + path;
    return path;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    SceneChanges::Note();
    // Told last, once the owner is set and the component is in the list, so code run from here can
    // already find it on the object.
    if (Runtime* rt = Runtime::Current()) rt->OnComponentAttached(c);
    return c;
}

Component* SceneObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_) {
        const TypeInfo* t = c->Type();
        if (t && t->IsA(typeName)) return c.get();
    }
    return nullptr;
}

}  // namespace platform

// A node of a scene: name, tag, layer, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Json.h"
#include "Object.h"
#include "Ref.h"
#include "Transform.h"

namespace platform {

class Scene;
class SceneBuild;
class Runtime;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Runs the enable/disable hooks of every component whose state changes.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    Scene* OwnerScene() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const;
    int SiblingIndex() const;
    // Moves this object to the end of its siblings, so that it draws over them.
    void SetAsLastSibling();
    // Child by a slash-separated path of names relative to this object.
    SceneObject* Find(std::string_view path) const;
    // Moves this object under a new parent (or to the scene root with nullptr); with
    // keepWorldPose the world position and rotation stay as they were.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    // A new child, created live in this object's scene.
    SceneObject& CreateChild(std::string childName);
    std::string Path() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) {
        return Attach(std::move(component));
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object included; includeInactive also looks into inactive objects.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // SendMessage to every behaviour of this object and of its active descendants.
    bool BroadcastMessage(std::string_view operation, const Json& argument = Json());

    // Called by the runtime; a scene object is "live" once its scene has been started.
    bool IsLive() const;
    bool IsPendingDestroy() const { return pendingDestroy_; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    friend class SceneBuild;

    Component& Attach(std::unique_ptr<Component> component);
    void SetActiveInHierarchyRecursive(bool wasActive);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

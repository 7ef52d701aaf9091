// Base of everything attached to a scene object, with the lifecycle hooks the runtime calls.
#pragma once

#include <string>

#include "Object.h"
#include "Ref.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    SceneObject* OwnerPtr() const { return owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and on an object active in the hierarchy: the hooks run.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    // Reflected type, filled in by the type registry when the component is made by name.
    const TypeInfo* Type() const;
    std::string TypeName() const;

    // Lifecycle hooks, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Components that never have per-frame work return false so the runtime skips them in
    // its update passes (a city of static boxes costs nothing per frame).
    virtual bool WantsFrameHooks() const { return true; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneBuild;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableHookCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool pendingDestroy_ = false;
    bool pendingDestroyHookRan_ = false;
};

}  // namespace platform

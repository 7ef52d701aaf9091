// A loaded scene: its name, its root objects in order, and its environment settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Json.h"
#include "SceneObject.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // A live scene's objects get their lifecycle hooks; a scene being built is not yet live.
    bool IsLive() const { return live_; }

    // Lighting, sky and fog as written in the scene file, read by the renderer.
    Json environment = Json::object();

    SceneObject& AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);
    SceneObject* FindRoot(std::string_view name) const;
    // Every object of the scene, depth first in sibling order.
    template <typename F>
    void ForEachObject(F&& f) const {
        for (const auto& root : roots_) Visit(*root, f);
    }

private:
    friend class Runtime;
    template <typename F>
    static void Visit(SceneObject& o, F& f) {
        f(o);
        for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), f);
    }

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool live_ = false;
};

}  // namespace platform

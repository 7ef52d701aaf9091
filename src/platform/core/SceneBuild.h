// Builds scene objects from scene and prefab JSON in steps, so a background load can show
// progress; any fault stops the build with one message naming file, object path and field.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Json.h"
#include "Reflection.h"
#include "Scene.h"

namespace platform {

class SceneBuild {
public:
    // `label` names the file in messages.
    SceneBuild(std::string sceneName, std::string label);
    ~SceneBuild();

    // Parses the text; false (with Error set) on a syntax or structure fault.
    bool Parse(const std::string& text);
    // Does up to `budget` units of work; true once finished (or failed).
    bool Step(int budget);
    float Progress() const;
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    std::unique_ptr<Scene> TakeScene() { return std::move(scene_); }

    // A prefab built in one go into a detached object tree; null with `error` on a fault.
    static std::unique_ptr<SceneObject> BuildPrefab(const Json& prefab, const std::string& label,
                                                    std::string& error);

private:
    struct Scope;
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string objectPath;
        std::string label;
        Scope* scope;
    };

    // Where a node is being built: the file's label, the object path, the file's ids.
    struct Site {
        const std::string& label;
        std::string path;
        Scope& scope;
        int depth;
        // Component types left out of a prefab instance ("without"), nested ones included.
        const std::vector<std::string>* without = nullptr;
    };

    // `place` names the entry in messages until its name is known ("objects[2]").
    std::unique_ptr<SceneObject> BuildObject(const Json& node, const Site& parent,
                                             const std::string& place);
    // The prefab's root as built from its own file, before the instance's keys are laid over.
    std::unique_ptr<SceneObject> BuildPrefabInstance(const Json& node, const Site& parent,
                                                     const Site& site);
    bool AddComponents(const Json& node, SceneObject& object, const Site& site);
    bool AddChildren(const Json& node, SceneObject& object, const Site& site);
    // Whether the component entry is of a type the instance is built without.
    static bool Dropped(const Json& entry, const Site& site);
    // The outer list with the types of `list` added; null (with the fault) on a bad list.
    const std::vector<std::string>* ReadWithout(const Json& list,
                                                const std::vector<std::string>* outer,
                                                const Site& site);
    bool ApplyFields(const PendingFields& pending);
    bool ApplyField(const PendingFields& pending, const std::string& key, const Json& value);
    void Fail(const std::string& label, const std::string& path, const std::string& what);

    // These return what is wrong, or an empty string.
    static std::string CheckKeys(const Json& node, bool isPrefab);
    static std::string RegisterId(const Json& node, SceneObject& object, Scope& scope);
    // Tag, layer and active flag.
    static std::string ReadHeader(const Json& node, SceneObject& object);
    static std::string ReadTransform(const Json& node, Transform& transform);
    static std::string MakeComponent(const Json& entry, std::unique_ptr<Component>& component);

    std::string label_;
    Json document_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<std::unique_ptr<std::vector<std::string>>> withoutLists_;
    std::vector<const Json*> prefabDocs_;
    std::vector<PendingFields> pending_;
    std::size_t nextPending_ = 0;
    bool structureBuilt_ = false;
    bool done_ = false;
    std::string error_;
};

}  // namespace platform

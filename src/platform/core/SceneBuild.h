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

    std::unique_ptr<SceneObject> BuildObject(const Json& node, const std::string& parentPath,
                                             const std::string& label, Scope& scope, int depth);
    bool ApplyFields(const PendingFields& pending);
    void Fail(const std::string& label, const std::string& path, const std::string& what);

    std::string label_;
    Json document_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<const Json*> prefabDocs_;
    std::vector<PendingFields> pending_;
    std::size_t nextPending_ = 0;
    bool structureBuilt_ = false;
    bool done_ = false;
    std::string error_;
};

}  // namespace platform

// The main loop and the owner of every scene: lifecycle dispatch, the clock, timers,
// routines, scene switching and the systems (physics, UI, audio) that plug into a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Input.h"
#include "Json.h"
#include "LayerTable.h"
#include "Ref.h"
#include "Routine.h"
#include "Scene.h"
#include "Time.h"

namespace platform {

class Behaviour;
class Component;
class SettingsStore;
class SceneBuild;

// A piece of the platform that takes part in each frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void BeforeFixedSteps() {}
    virtual void FixedStep(float /*dt*/) {}  // after the fixed updates of a step
    virtual void BeforeUpdate() {}           // after timers, before updates (UI events)
    virtual void AfterLateUpdate() {}        // layout, audio positions
    virtual void OnObjectDestroyed(SceneObject&) {}
};

// A background scene load: progress rises to 0.9 while the switch is held back.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
};

struct RuntimeOptions {
    std::filesystem::path contentDir;
    // The layer names. Left empty: contentDir/layers.json when there is one. A test on a bare
    // runtime that needs the game's names points this at the game's content/layers.json.
    std::filesystem::path layerFile;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // One frame of the main loop, `realDelta` real seconds after the previous one.
    void Tick(double realDelta);

    GameClock& Clock() { return clock_; }
    InputState& InputNow() { return input_; }
    std::mt19937& Random() { return random_; }
    void Seed(uint32_t seed) { random_.seed(seed); }
    const std::filesystem::path& ContentDir() const { return options_.contentDir; }
    const LayerTable& LayerNames() const { return layerNames_; }

    // Settings store in use (owned elsewhere); null means none.
    SettingsStore* Settings() const { return settings_; }
    void SetSettings(SettingsStore* store) { settings_ = store; }

    // ---- scenes
    Scene& ActiveScene();
    const std::string& ActiveSceneName();
    Scene& PersistentScene() { return *persistent_; }
    // Replaces the loaded scenes by a new empty one (tests build their objects into it).
    Scene& NewScene(std::string name);
    // Replaces the loaded scenes by one built in code; its objects wake as a loaded file's do.
    Scene& Adopt(std::unique_ptr<Scene> scene);
    // Loads content/scenes/NAME.json now, replacing the loaded scenes. On any fault in the
    // file the current scene stays and false is returned (the fault is logged).
    bool LoadSceneNow(std::string_view name);
    // Switches to the scene at the end of this frame.
    void LoadScene(std::string_view name);
    // Builds the scene a little each frame; it replaces the loaded scenes once built and
    // allowSceneActivation is set.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    void DontDestroyOnLoad(SceneObject& object);

    // ---- objects
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A live copy of a prefab (content/resources/PATH.json); null (logged) when it fails.
    SceneObject* Instantiate(std::string_view prefabPath, SceneObject* parent = nullptr);
    SceneObject* Instantiate(std::string_view prefabPath, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Runs all pending destroys now (tests and scene switches).
    void FlushDestroys();

    SceneObject* FindByPath(std::string_view path) const;  // "/Root/Child"
    SceneObject* FindByName(std::string_view name) const;  // first active object of that name
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    Component* FindComponentByTypeName(std::string_view typeName) const;
    template <typename T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachLiveObject([&](SceneObject& o) {
            if (!found && o.ActiveInHierarchy()) found = o.GetComponent<T>();
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachLiveObject([&](SceneObject& o) {
            if (!o.ActiveInHierarchy()) return;
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    void ForEachLiveObject(const std::function<void(SceneObject&)>& f) const;

    // ---- systems
    void AddSystem(std::unique_ptr<RuntimeSystem> system);
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }
    // Called once per frame between late updates and end-of-frame routines.
    std::function<void()> drawHook;

    // ---- app lifecycle reported by the platform
    void ApplicationPause(bool paused);
    bool ApplicationPaused() const { return appPaused_; }

    // ---- used by Behaviour, Component, SceneObject
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    void AddTimer(Behaviour& owner, std::string_view operation, double delay, double repeat);
    void CancelTimers(const Behaviour& owner, std::string_view operation);  // empty: all
    bool HasTimer(const Behaviour& owner, std::string_view operation) const;
    void OnComponentAttached(Component& component);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void OnEnabledChanged(Component& component);

private:
    struct Timer;
    struct RunningRoutine;

    void RunPendingStarts();
    void RunFixedSteps();
    void RunTimers();
    void RunRoutines(bool endOfFrame);
    template <typename Hook>
    void ForEachUpdatable(Hook hook);
    void AdvanceLoads();
    void ProcessDestroys();
    void SwitchTo(std::unique_ptr<Scene> scene);
    void UnloadAll();
    void MakeLive(Scene& scene);
    void RegisterUpdatables(SceneObject& object);
    void WakeSubtree(SceneObject& object);
    void WakeComponent(Component& c);
    void TearDown(SceneObject& object);
    void TearDown(Component& c);
    void CompactLists();

    RuntimeOptions options_;
    LayerTable layerNames_;
    GameClock clock_;
    InputState input_;
    std::mt19937 random_{12345};
    SettingsStore* settings_ = nullptr;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<RuntimeSystem>> systems_;

    std::vector<Component*> updatables_;  // null where a component left
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t timerSequence_ = 0;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::string pendingSceneSwitch_;
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        std::unique_ptr<SceneBuild> build;
    };
    std::vector<PendingLoad> loads_;
    bool appPaused_ = false;
    bool tearingDown_ = false;
    std::string emptyName_;
};

}  // namespace platform

// The frame: input is already polled by the backend; then fixed steps, timers and routines,
// starts, updates, late updates, drawing, end-of-frame routines and deferred destroys.
#include "Runtime.h"

#include <algorithm>

#include "Behaviour.h"
#include "Component.h"
#include "Log.h"
#include "Reflection.h"
#include "Resources.h"
#include "SceneBuild.h"
#include "SceneChanges.h"

namespace platform {
namespace {

// Drives the frame and the life of scene objects. Tick advances the clock and then works through
// lists that other methods fill: WakeComponent queues starts, AddTimer and StartRoutine add
// waiting work, Destroy queues removals, and LoadScene and LoadSceneAsync record scene changes.
// Callbacks can call back into the runtime during a pass, so passes work from a list taken out
// first or a count read up front, and leavers are marked (a cancelled flag, an empty handle, a
// null entry) and swept later. Scene changes meet in SwitchTo, which tears down the loaded scenes
// and wakes the new one, leaving the persistent scene alone.
Runtime* gCurrent = nullptr;

// Scene loads advance by this many components per frame.
constexpr int kLoadBudgetPerFrame = 4000;

// Returns the file's text and reports success through `found`, because an empty string alone could
// also be an empty file. `label` is set even on failure; callers hand it to SceneBuild to name the
// scene.
std::string ReadSceneFile(const std::filesystem::path& contentDir, std::string_view name,
                          std::string& label, bool& found) {
    const std::string fileName = std::string(name) + ".json";
    label =
        "scene '" + std::string(name) + "' (" + (contentDir / "scenes" / fileName).string() + ")";
    found = false;
    std::optional<std::filesystem::path> file =
        Resources::ResolveIn(contentDir, "scenes", fileName);
    if (!file) return {};
    auto text = [&]() -> std::optional<std::string> {
        std::FILE* f = std::fopen(file->c_str(), "rb");
        if (!f) return std::nullopt;
        std::string s;
        char buf[65536];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
        return s;
    }();
    if (!text) return {};
    found = true;
    return *text;
}

}  // namespace

// Held by pointer in timers_, so a Timer keeps its address when a callback adds another timer and
// the vector grows.
struct Runtime::Timer {
    Ref<Behaviour> owner;
    std::string operation;
    // In game time, so it stands still while timeScale is 0.
    double due;
    double repeat;  // < 0 for a one-shot timer
    // Breaks ties: timers due at the same moment fire in the order they were added.
    uint64_t sequence;
    // Marked instead of erased, because RunTimers may hold a raw pointer to the timer in its `due`
    // list; it erases marked ones at its end.
    bool cancelled = false;
    // Set while the owner is inactive, and only for the rest of the current RunTimers call.
    bool held = false;
};

// Owns the coroutine frame after Routine::Release. The routine suspends at its end, so the frame
// stays allocated until it is destroyed here or by hand; whoever destroys it by hand must also
// empty the handle.
struct Runtime::RunningRoutine {
    Ref<Behaviour> owner;
    Routine::Handle handle;
    ~RunningRoutine() {
        if (handle) handle.destroy();
    }
};

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    gCurrent = this;
    // An explicit layer file wins over the content folder's own. With an empty contentDir the
    // second path would be a bare layers.json in the working directory, which the empty check
    // rules out.
    if (!options_.layerFile.empty()) {
        layerNames_ = LayerTable::FromFile(options_.layerFile);
    } else if (const auto file = options_.contentDir / "layers.json";
               !options_.contentDir.empty() && std::filesystem::exists(file)) {
        layerNames_ = LayerTable::FromFile(file);
    }
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->live_ = true;
    // A nameless scene from the start gives ActiveScene, which takes the last of scenes_,
    // something to return before any load.
    auto first = std::make_unique<Scene>("");
    first->live_ = true;
    scenes_.push_back(std::move(first));
}

// Hooks still run here, so gCurrent stays set until the end and the systems outlive the scenes:
// each TearDown of an object calls OnObjectDestroyed on them. Routine frames go before the
// persistent objects are freed.
Runtime::~Runtime() {
    tearingDown_ = true;
    UnloadAll();
    for (const auto& root : persistent_->Roots()) TearDown(*root);
    routines_.clear();
    timers_.clear();
    persistent_.reset();
    systems_.clear();
    // A runtime created later may have taken over the pointer; it must not be cleared then.
    if (gCurrent == this) gCurrent = nullptr;
}

Runtime* Runtime::Current() { return gCurrent; }

// ---- frame -----------------------------------------------------------------------------

void Runtime::Tick(double realDelta) {
    GameClock& c = clock_;
    c.frameCount++;
    c.unscaledDeltaTime = static_cast<float>(realDelta);
    c.unscaledTime += realDelta;
    // The cap and timeScale affect game time only; unscaledTime takes the full real delta. At
    // timeScale 0 the game delta is 0, so no fixed time builds up and game-time waits stand still.
    float gameDelta =
        std::min(static_cast<float>(realDelta), Time::kMaximumDeltaTime) * c.timeScale;
    c.deltaTime = gameDelta;
    c.gameTime += gameDelta;

    // Before the fixed steps, because ForEachUpdatable skips components that have not started.
    RunPendingStarts();
    RunFixedSteps();
    // RunFixedSteps leaves deltaTime at the step length when it ran a step; the rest of the frame
    // needs the frame's own delta back.
    c.deltaTime = gameDelta;
    RunTimers();
    RunRoutines(false);
    // A second round, so that objects created by fixed steps, timers or routines get their first
    // Update in this same frame.
    RunPendingStarts();
    for (const auto& s : systems_) s->BeforeUpdate();
    ForEachUpdatable([](Component& comp) { comp.Update(); });
    ForEachUpdatable([](Component& comp) { comp.LateUpdate(); });
    for (const auto& s : systems_) s->AfterLateUpdate();
    if (drawHook) drawHook();
    RunRoutines(true);
    ProcessDestroys();
    AdvanceLoads();
    if (!pendingSceneSwitch_.empty()) {
        // Emptied before the load, so that a LoadScene call made by an Awake of the new scene is
        // kept for the next frame.
        std::string name = std::exchange(pendingSceneSwitch_, {});
        LoadSceneNow(name);
    }
    CompactLists();
    input_.EndFrame();
}

void Runtime::RunPendingStarts() {
    // Starts may create objects that need a start too; those are picked up next round. One
    // switched off before its start waits outside the list: waking it again puts it back, so a
    // city of switched-off parts costs nothing per frame.
    std::vector<Ref<Component>> pending = std::exchange(pendingStarts_, {});
    for (auto& ref : pending) {
        Component* comp = ref.Get();
        // A component can be queued twice, for example when it is disabled and enabled again
        // before its first start; started_ makes the second entry a no-op.
        if (!comp || comp->started_ || comp->pendingDestroy_ || !comp->IsActiveAndEnabled())
            continue;
        // Set before the call, so that a Start that toggles its own enabled state does not queue
        // itself again.
        comp->started_ = true;
        comp->Start();
    }
}

// Components that a hook adds land beyond `count` and wait for the next pass. One that is torn
// down during the pass leaves a null in its slot, so the others keep their index.
template <typename Hook>
void Runtime::ForEachUpdatable(Hook hook) {
    std::size_t count = updatables_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* comp = updatables_[i];
        if (!comp || !comp->started_ || comp->pendingDestroy_ || !comp->IsActiveAndEnabled())
            continue;
        hook(*comp);
    }
}

// Spends the frame's game time in equal steps and carries the rest over. With a step of 0.02 and a
// delta of 0.05 from an empty accumulator, two steps run and 0.01 stays for the next frame.
// gameTime already holds the frame's final value during the steps; only deltaTime changes.
void Runtime::RunFixedSteps() {
    GameClock& c = clock_;
    c.fixedAccumulator += c.deltaTime;
    // Runs once per frame, even when no step follows.
    for (const auto& s : systems_) s->BeforeFixedSteps();
    // A little slack so that float sums of 0.02 do not drop a step.
    while (c.fixedAccumulator >= Time::kFixedDeltaTime - 1e-7) {
        c.fixedAccumulator -= Time::kFixedDeltaTime;
        c.inFixedStep = true;
        c.deltaTime = Time::kFixedDeltaTime;
        ForEachUpdatable([](Component& comp) { comp.FixedUpdate(); });
        for (const auto& s : systems_) s->FixedStep(Time::kFixedDeltaTime);
        c.inFixedStep = false;
    }
    // The slack can let a step start up to 1e-7 short, which leaves a tiny negative rest.
    if (c.fixedAccumulator < 0) c.fixedAccumulator = 0;
}

// Each round fires every due timer at most once, so due order holds within a round, not across
// rounds. A timer with period 0.1 due at 1.0, seen at game time 1.25, fires in three rounds (1.0,
// 1.1, 1.2) and is left due at 1.3. The limit of 1000 ends the loop when callbacks keep adding
// timers that are due at once; what remains waits for the next frame.
void Runtime::RunTimers() {
    const double now = clock_.gameTime;
    // Rounds let a repeating timer catch up when a frame spans several of its periods.
    for (int round = 0; round < 1000; ++round) {
        std::vector<Timer*> due;
        for (const auto& t : timers_) {
            if (!t->cancelled && !t->held && t->due <= now + 1e-9) due.push_back(t.get());
        }
        if (due.empty()) break;
        std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
            return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
        });
        for (Timer* t : due) {
            if (t->cancelled) continue;  // an earlier callback cancelled it
            Behaviour* owner = t->owner.Get();
            if (!owner) {
                t->cancelled = true;
                continue;
            }
            // A timer of an inactive object waits until the object is active again.
            if (!owner->Owner().ActiveInHierarchy()) {
                // Without this mark the timer would be collected again in every round. Its due
                // time does not move, so it fires in the first pass that finds the owner active.
                t->held = true;
                continue;
            }
            // Rearmed or retired before the call, so that the callback can cancel a repeating
            // timer for good, and HasTimer no longer counts a one-shot that is firing.
            if (t->repeat >= 0) {
                // Counts from the old due time, not from now, so late frames cause no drift. The
                // floor matters for a period of 0: due would never move and the timer would use up
                // all rounds.
                t->due += std::max(t->repeat, 1e-4);
            } else {
                t->cancelled = true;
            }
            const TypeInfo* type = owner->Type();
            const OperationInfo* op = type ? type->FindOperation(t->operation) : nullptr;
            // Only operations without arguments can be timed. Cancelling here also keeps a
            // repeating timer from logging the same warning again and again.
            if (!op || op->arity != 0) {
                Log::Warning("timer: ", owner->TypeName(), " has no operation ", t->operation);
                t->cancelled = true;
                continue;
            }
            Json result;
            std::string error;
            op->call(owner, Json::array(), result, error);
        }
    }
    for (const auto& t : timers_) t->held = false;
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

// Tick calls this twice a frame: the main pass after timers, and the end-of-frame pass after
// drawing, which resumes only EndOfFrame waits. Each routine is resumed at most once per pass, so
// one that waits for the end of the frame in a loop runs once per frame.
void Runtime::RunRoutines(bool endOfFrame) {
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays good while the routine runs, even if it starts others and routines_
        // grows, because the entries are held by pointer.
        RunningRoutine& r = *routines_[i];
        if (!r.handle || r.handle.done()) continue;
        Behaviour* owner = r.owner.Get();
        if (!owner || !owner->Owner().ActiveInHierarchy()) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        const WaitRequest& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            // No request is set when the routine suspended on something other than the wait
            // awaitables; it goes on in the next main pass.
            case WaitKind::None: ready = !endOfFrame; break;
            case WaitKind::GameSeconds:
                ready = !endOfFrame && clock_.gameTime >= w.until - 1e-9;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && clock_.unscaledTime >= w.until - 1e-9;
                break;
            // The frame stamp matters for a routine started earlier in the same frame, by a timer
            // for instance: stamped 10, it is passed over in frame 10 and resumed in frame 11.
            case WaitKind::NextFrame: ready = !endOfFrame && clock_.frameCount > w.frame; break;
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
        }
        if (!ready) continue;
        // Cleared before resuming, because the routine writes its next request while it runs;
        // clearing afterwards would wipe that request.
        r.handle.promise().wait = {};
        r.handle.resume();
    }
    std::erase_if(routines_, [](const auto& r) { return !r->handle || r->handle.done(); });
}

// Takes over the routine's frame. If the body finishes without waiting, `running` still owns the
// frame and frees it on return. An empty routine is ignored.
void Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    auto running = std::make_unique<RunningRoutine>();
    running->owner = &owner;
    running->handle = h;
    // Runs at once up to its first wait, as a routine does when started.
    h.resume();
    if (!h.done()) {
        routines_.push_back(std::move(running));
    }
}

// Frees the frames but leaves the entries in place, so that a RunRoutines pass in progress keeps
// its indices; that pass sweeps the empty ones at its end.
void Runtime::StopRoutines(const Behaviour& owner) {
    for (auto& r : routines_) {
        if (r->owner.Get() == &owner && r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    }
}

// A negative delay counts as 0, and a negative `repeat` makes a one-shot. A timer due at once that
// is added during RunTimers fires in a later round of the same call; one added in an Update waits
// for the next frame.
void Runtime::AddTimer(Behaviour& owner, std::string_view operation, double delay, double repeat) {
    auto t = std::make_unique<Timer>();
    t->owner = &owner;
    t->operation = std::string(operation);
    t->due = clock_.gameTime + std::max(0.0, delay);
    t->repeat = repeat;
    t->sequence = timerSequence_++;
    timers_.push_back(std::move(t));
}

void Runtime::CancelTimers(const Behaviour& owner, std::string_view operation) {
    for (auto& t : timers_) {
        if (t->owner.Get() == &owner && (operation.empty() || t->operation == operation))
            t->cancelled = true;
    }
}

bool Runtime::HasTimer(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->cancelled && t->owner.Get() == &owner &&
               (operation.empty() || t->operation == operation);
    });
}

// ---- lifecycle -------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component& c) {
    if (c.WantsFrameHooks()) updatables_.push_back(&c);
    // On an inactive object, or outside a live scene, Awake is held back until WakeSubtree reaches
    // the component.
    if (c.Owner().IsLive() && c.Owner().ActiveInHierarchy()) WakeComponent(c);
}

// Awake runs once, even for a disabled component, while OnEnable needs it enabled. The start is
// queued before Awake is called, so a component added by that Awake starts after this one.
void Runtime::WakeComponent(Component& c) {
    if (c.pendingDestroy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        pendingStarts_.push_back(&c);
        c.Awake();
    } else if (!c.started_ && c.enabled_) {
        pendingStarts_.push_back(&c);
    }
    // The active state is checked again because Awake may have switched its own object off.
    // enableHookCalled_ keeps OnEnable and OnDisable paired, whichever path gets here first.
    if (c.enabled_ && !c.enableHookCalled_ && c.Owner().ActiveInHierarchy()) {
        c.enableHookCalled_ = true;
        c.OnEnable();
    }
}

void Runtime::WakeSubtree(SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.pendingDestroy_) return;
    // Components may add components while waking; walk by index.
    for (std::size_t i = 0; i < o.components_.size(); ++i) WakeComponent(*o.components_[i]);
    // An Awake may move a child away (to the whole-run scene, under another parent): take
    // the list first so that its siblings are still woken.
    std::vector<Ref<SceneObject>> children;
    for (const auto& c : o.children_) children.emplace_back(c.get());
    for (auto& c : children) {
        if (SceneObject* child = c.Get()) WakeSubtree(*child);
    }
}

// Waking and sleeping follow the effective state: an object switched on under an inactive parent
// stays asleep, because WakeSubtree checks the whole chain.
void Runtime::OnActiveChanged(SceneObject& o, bool nowActive) {
    if (!o.IsLive()) return;
    if (nowActive) {
        WakeSubtree(o);
        return;
    }
    std::function<void(SceneObject&)> sleep = [&](SceneObject& node) {
        for (std::size_t i = 0; i < node.components_.size(); ++i) {
            Component& c = *node.components_[i];
            if (c.enableHookCalled_) {
                c.enableHookCalled_ = false;
                c.OnDisable();
            }
            // Routines end with their object's deactivation, not with a disabled behaviour.
            if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutines(*b);
        }
        for (std::size_t i = 0; i < node.children_.size(); ++i) {
            // A child that is itself switched off was asleep already, so its subtree gets no
            // second round of hooks.
            if (node.children_[i]->activeSelf_) sleep(*node.children_[i]);
        }
    };
    sleep(o);
}

// On an inactive object only the flag matters for now; WakeComponent reads it when the object
// wakes.
void Runtime::OnEnabledChanged(Component& c) {
    if (!c.Owner().IsLive() || !c.Owner().ActiveInHierarchy()) return;
    if (c.enabled_) {
        WakeComponent(c);
    } else if (c.enableHookCalled_) {
        c.enableHookCalled_ = false;
        c.OnDisable();
    }
}

// Runs the closing hooks but does not free the component. Separate flags guard each hook, so a
// second call repeats none; pendingDestroy_ cannot serve for that, as Destroy sets it before any
// hook has run. A component that never woke gets no OnDestroy.
void Runtime::TearDown(Component& c) {
    if (c.enableHookCalled_) {
        c.enableHookCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_ && !c.pendingDestroyHookRan_) {
        c.pendingDestroyHookRan_ = true;
        c.OnDestroy();
    }
    c.pendingDestroy_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        StopRoutines(*b);
        CancelTimers(*b, "");
    }
    auto it = std::find(updatables_.begin(), updatables_.end(), &c);
    // Nulled, not erased, because a ForEachUpdatable pass may be walking the list.
    if (it != updatables_.end()) *it = nullptr;
}

// The object's own components go before its children, and systems hear of the object last, once
// its subtree is done. Freeing it is left to the caller.
void Runtime::TearDown(SceneObject& o) {
    o.pendingDestroy_ = true;
    for (std::size_t i = 0; i < o.components_.size(); ++i) TearDown(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i) TearDown(*o.children_[i]);
    for (const auto& s : systems_) s->OnObjectDestroyed(o);
}

// Only marks and queues; hooks and freeing wait for ProcessDestroys, so the caller's reference
// stays usable until then. A repeated call does nothing.
void Runtime::Destroy(SceneObject& object) {
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    SceneChanges::Note();
    destroyQueue_.push_back(Ref<Object>(&object));
}

void Runtime::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    SceneChanges::Note();
    destroyQueue_.push_back(Ref<Object>(&component));
}

void Runtime::FlushDestroys() { ProcessDestroys(); }

// Repeats until the queue stays empty, since OnDisable and OnDestroy hooks may queue more. If a
// parent and its child are both queued, parent first, the child is freed with it and its Ref then
// reads as null.
void Runtime::ProcessDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue = std::exchange(destroyQueue_, {});
        for (auto& ref : queue) {
            Object* target = ref.Get();
            if (!target) continue;
            if (auto* o = dynamic_cast<SceneObject*>(target)) {
                TearDown(*o);
                if (SceneObject* parent = o->parent_) {
                    parent->DetachChild(*o);  // frees the object and its subtree
                } else if (Scene* s = o->OwnerScene()) {
                    // DetachRoot hands back the owning pointer; dropping it frees the tree.
                    s->DetachRoot(*o);
                }
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                TearDown(*c);
                auto& list = c->Owner().components_;
                // The object's list owns the component, so this erase frees it. TearDown has to
                // come first.
                std::erase_if(list, [&](const auto& p) { return p.get() == c; });
                SceneChanges::Note();
            }
        }
    }
}

// Tick does this after the frame's last pass, as erasing shifts the entries that ForEachUpdatable
// walks by index.
void Runtime::CompactLists() { std::erase(updatables_, nullptr); }

// ---- scenes ----------------------------------------------------------------------------

Scene& Runtime::ActiveScene() { return *scenes_.back(); }

const std::string& Runtime::ActiveSceneName() { return ActiveScene().Name(); }

void Runtime::UnloadAll() {
    // Everything is marked first, so that hooks running during the teardown (a trigger exit
    // from a body's disable) see the whole scene as going, not half of it still standing.
    for (auto& scene : scenes_) {
        scene->ForEachObject([](SceneObject& o) { o.pendingDestroy_ = true; });
    }
    for (auto& scene : scenes_) {
        for (const auto& root : scene->Roots()) TearDown(*root);
    }
    for (auto& scene : scenes_) {
        // Freeing in reverse keeps later objects from outliving what they were built after.
        while (!scene->roots_.empty()) scene->roots_.pop_back();
    }
    scenes_.clear();
    SceneChanges::Note();
    for (auto& load : loads_) {
        // Whoever still holds the operation learns here that its scene will not come; SwitchTo
        // drops the builds themselves.
        if (load.operation) load.operation->failed = true;
    }
    CompactLists();
}

// Queued destroys run first, while the old scenes still stand. The new scene is in scenes_ before
// it wakes, so ActiveScene already returns it inside its Awake calls.
void Runtime::SwitchTo(std::unique_ptr<Scene> scene) {
    ProcessDestroys();
    UnloadAll();
    loads_.clear();
    Scene& s = *scene;
    scenes_.push_back(std::move(scene));
    MakeLive(s);
}

void Runtime::MakeLive(Scene& scene) {
    // Set before waking, so that components added by an Awake are treated as live and wake at
    // once.
    scene.live_ = true;
    // Registration first so that Awake can find every object of the scene.
    for (const auto& root : scene.roots_) RegisterUpdatables(*root);
    // Roots that an Awake sends to the whole-run scene leave the list: take it first.
    std::vector<Ref<SceneObject>> roots;
    for (const auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots) {
        if (SceneObject* root = r.Get()) WakeSubtree(*root);
    }
}

Scene& Runtime::NewScene(std::string name) {
    return Adopt(std::make_unique<Scene>(std::move(name)));
}

Scene& Runtime::Adopt(std::unique_ptr<Scene> scene) {
    SwitchTo(std::move(scene));
    return ActiveScene();
}

// Builds the whole scene before SwitchTo touches the current one, which is why a fault leaves that
// one running.
bool Runtime::LoadSceneNow(std::string_view name) {
    std::string label;
    bool found = false;
    std::string text = ReadSceneFile(options_.contentDir, name, label, found);
    if (!found) {
        Log::Error("no scene named '", name, "' in ", (options_.contentDir / "scenes").string());
        return false;
    }
    SceneBuild build{std::string(name), label};
    if (build.Parse(text)) {
        // The same stepping as in AdvanceLoads, but with a budget of 1,073,741,824 components per
        // call in place of 4000, so nothing is spread over frames.
        while (!build.Step(1 << 30)) {
        }
    }
    if (build.Failed()) {
        Log::Error(build.Error());
        return false;
    }
    SwitchTo(build.TakeScene());
    return true;
}

// Only records the name, so the last call in a frame wins. A missing or faulty file shows up only
// in the log, when Tick does the load.
void Runtime::LoadScene(std::string_view name) { pendingSceneSwitch_ = std::string(name); }

// Reading and parsing happen inside this call; only the building is spread out. A scene of 10,000
// components needs at least three frames at 4000 each. The result is never null: a failure comes
// back as an operation with `failed` set.
std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    std::string label;
    bool found = false;
    std::string text = ReadSceneFile(options_.contentDir, name, label, found);
    auto build = std::make_unique<SceneBuild>(std::string(name), label);
    if (!found) {
        Log::Error("no scene named '", name, "' in ", (options_.contentDir / "scenes").string());
        op->failed = true;
        return op;
    }
    if (!build->Parse(text)) {
        Log::Error(build->Error());
        op->failed = true;
        return op;
    }
    op->progress = build->Progress();
    loads_.push_back({op, std::move(build)});
    return op;
}

void Runtime::AdvanceLoads() {
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        PendingLoad& load = loads_[i];
        // A finished load whose activation is held back stays in the list and is stepped again
        // each frame, so Step has to go on reporting it as built.
        bool built = load.build->Step(kLoadBudgetPerFrame);
        if (load.build->Failed()) {
            Log::Error(load.build->Error());
            load.operation->failed = true;
            loads_.erase(loads_.begin() + static_cast<long>(i));
            return;
        }
        // 1.0 is kept for after the switch: a build progress of 0.95 shows as 0.9.
        load.operation->progress = std::min(load.build->Progress(), 0.9f);
        if (built && load.operation->allowSceneActivation) {
            // A copy of the shared pointer, because erasing the entry below destroys the one in
            // `load`. The scene is taken out beforehand for the same reason.
            auto op = load.operation;
            std::unique_ptr<Scene> scene = load.build->TakeScene();
            // Out of the list first: the switch fails every load still pending, not this one.
            loads_.erase(loads_.begin() + static_cast<long>(i));
            SwitchTo(std::move(scene));
            op->progress = 1.0f;
            // Set after the switch, when the new scene's active objects have had their Awake.
            // SwitchTo emptied loads_, so the loop cannot go on from here.
            op->isDone = true;
            return;
        }
    }
}

// Moves the whole tree, starting from the topmost parent, because only roots belong to a scene
// directly. Does nothing for a tree already in the persistent scene or in none.
void Runtime::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->OwnerScene();
    if (!from || from == persistent_.get()) return;
    persistent_->AddRoot(from->DetachRoot(*root));
}

// ---- objects ---------------------------------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return ActiveScene().AddRoot(std::make_unique<SceneObject>(std::move(name)));
}

// Builds the tree detached and links it in only when complete, so a failed build leaves the scene
// unchanged. Awake and OnEnable of active parts have run on return; Start follows in the next
// RunPendingStarts.
SceneObject* Runtime::Instantiate(std::string_view prefabPath, SceneObject* parent) {
    std::string error;
    const Json* prefab = Resources::Prefab(prefabPath, &error);
    if (!prefab) {
        Log::Error(error);
        return nullptr;
    }
    std::unique_ptr<SceneObject> tree =
        SceneBuild::BuildPrefab(*prefab, "prefab '" + std::string(prefabPath) + "'", error);
    if (!tree) {
        Log::Error(error);
        return nullptr;
    }
    SceneObject* made = tree.get();
    if (parent) {
        parent->children_.push_back(std::move(tree));
        made->parent_ = parent;
        SceneChanges::Note();
    } else {
        ActiveScene().AddRoot(std::move(tree));
    }
    // Under an object of a scene still being built, MakeLive registers and wakes it later.
    if (made->IsLive()) {
        RegisterUpdatables(*made);
        WakeSubtree(*made);
    }
    return made;
}

// Parents come before their children, which sets the update order. Inactive components are listed
// too, as ForEachUpdatable checks their state on each pass.
void Runtime::RegisterUpdatables(SceneObject& object) {
    for (const auto& c : object.components_) {
        if (c->WantsFrameHooks()) updatables_.push_back(c.get());
    }
    for (const auto& child : object.children_) RegisterUpdatables(*child);
}

// The pose is set after Awake and OnEnable, which therefore still see the prefab's own; Start sees
// the given one.
SceneObject* Runtime::Instantiate(std::string_view prefabPath, Vec3 position, Quat rotation,
                                  SceneObject* parent) {
    SceneObject* made = Instantiate(prefabPath, parent);
    if (made) made->transform.SetPositionAndRotation(position, rotation);
    return made;
}

// Visits the loaded scenes first, then the persistent one. Inactive objects are included, so
// callers filter them, and there is no early stop, hence the `!found` tests in the searches.
void Runtime::ForEachLiveObject(const std::function<void(SceneObject&)>& f) const {
    for (const auto& scene : scenes_)
        scene->ForEachObject([&](SceneObject& o) {
            if (!o.pendingDestroy_) f(o);
        });
    persistent_->ForEachObject([&](SceneObject& o) {
        if (!o.pendingDestroy_) f(o);
    });
}

// For "/Truck/Body/Door" the root name is "Truck" and "Body/Door" goes to that root's Find. If
// several roots share the name, the next is tried when the rest is not found. Unlike FindByName,
// this does not require the root to be active.
SceneObject* Runtime::FindByPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    auto search = [&](const Scene& scene) -> SceneObject* {
        for (const auto& root : scene.Roots()) {
            if (root->pendingDestroy_ || root->name != rootName) continue;
            if (slash == std::string_view::npos) return root.get();
            if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    };
    for (const auto& scene : scenes_) {
        if (SceneObject* found = search(*scene)) return found;
    }
    return search(*persistent_);
}

SceneObject* Runtime::FindByName(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachLiveObject([&](SceneObject& o) {
        if (!found && o.name == name && o.ActiveInHierarchy()) found = &o;
    });
    return found;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachLiveObject([&](SceneObject& o) {
        if (!found && o.tag == tag && o.ActiveInHierarchy()) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachLiveObject([&](SceneObject& o) {
        if (o.tag == tag && o.ActiveInHierarchy()) out.push_back(&o);
    });
    return out;
}

Component* Runtime::FindComponentByTypeName(std::string_view typeName) const {
    Component* found = nullptr;
    ForEachLiveObject([&](SceneObject& o) {
        if (found || !o.ActiveInHierarchy()) return;
        found = o.GetComponentByTypeName(typeName);
    });
    return found;
}

// ---- systems and app -------------------------------------------------------------------

void Runtime::AddSystem(std::unique_ptr<RuntimeSystem> system) {
    // Systems are called in the order they were added, and GetSystem returns the first that
    // matches.
    systems_.push_back(std::move(system));
}

// Acts on changes only, and sets the flag first so that ApplicationPaused is already right inside
// the hooks. A behaviour inactive during the pause but active at the resume gets only the resume
// call.
void Runtime::ApplicationPause(bool paused) {
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    ForEachLiveObject([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        for (const auto& c : o.Components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled()) {
                b->OnApplicationPause(paused);
            }
        }
    });
}

}  // namespace platform

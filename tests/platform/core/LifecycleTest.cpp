// Order and guarantees of the lifecycle hooks across create, start, enable, disable,
// destroy and scene changes.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform::test {
namespace {

using Lines = std::vector<std::string>;

// Drives a Runtime through object creation, frames, reparenting, destruction and scene changes,
// and compares the hooks that ran with an expected order. Make puts a Recorder on a new object;
// its hooks append lines to the Journal, and Tick advances one frame. The Journal outlives each
// fixture, so SetUp empties it, and many cases empty it again between preparing a scene and the
// step they examine. Behaviours declared here change the tree from inside a hook, to test the
// runtime while it is walking that tree.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        runtime.NewScene("First");
    }
    Recorder& Make(const std::string& label, SceneObject* parent = nullptr) {
        SceneObject& o = runtime.CreateObject(label, parent);
        Recorder& r = o.AddComponent<Recorder>();
        r.label = label;
        return r;
    }
    Runtime runtime;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    Recorder& a = Make("a");
    // Set before the first Tick so that frame hooks are journaled too; otherwise the first and
    // last lines below could not show where Start and LateUpdate fall.
    a.recordFrames = true;
    // The label is set after AddComponent woke it, so its first two lines read "r:".
    EXPECT_EQ(Journal(), (Lines{"r:Awake", "r:OnEnable"}));
    Journal().clear();
    runtime.Tick(1.0 / 60);
    ASSERT_FALSE(Journal().empty());
    // Looking only at the first and last line keeps the case independent of how many fixed steps
    // one Tick runs.
    EXPECT_EQ(Journal().front(), "a:Start");
    EXPECT_EQ(Journal().back(), "a:LateUpdate");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:Start"), 1);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:Start"), 1);
}

TEST_F(LifecycleTest, HooksRunOnlyWhileEnabledAndActiveInHierarchy) {
    Recorder& parent = Make("p");
    Recorder& child = Make("c", &parent.Owner());
    runtime.Tick(1.0 / 60);
    Journal().clear();

    // Switching off the parent reaches the child as well, parent first, although the child's own
    // flag is untouched.
    parent.Owner().SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"p:OnDisable", "c:OnDisable"}));
    // Frame hooks are not journaled here, so the update counter is what shows that a frame passed
    // the child by.
    int before = child.updates;
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(child.updates, before);
    EXPECT_FALSE(child.Owner().ActiveInHierarchy());
    // ActiveSelf is the object's own flag and ActiveInHierarchy also takes in its ancestors.
    // Because the own flag survives, switching the parent on again brings the child back.
    EXPECT_TRUE(child.Owner().ActiveSelf());

    Journal().clear();
    parent.Owner().SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"p:OnEnable", "c:OnEnable"}));

    Journal().clear();
    child.SetEnabled(false);
    // The repeated call changes nothing and so must not run OnDisable a second time.
    child.SetEnabled(false);
    EXPECT_EQ(Journal(), (Lines{"c:OnDisable"}));
    before = child.updates;
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(child.updates, before);
}

TEST_F(LifecycleTest, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    SceneObject& o = runtime.CreateObject("o");
    // Inactive before the component is added, so no hook has run yet and both label and enabled
    // flag can be set ahead of Awake.
    o.SetActive(false);
    Recorder& r = o.AddComponent<Recorder>();
    EXPECT_TRUE(Journal().empty()) << "no hooks on an inactive object";
    r.label = "o";
    r.SetEnabled(false);
    o.SetActive(true);
    // Awake needs only an active object; OnEnable and Start also need the component itself to be
    // enabled.
    EXPECT_EQ(Journal(), (Lines{"o:Awake"}));
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(r.updates, 0);
    EXPECT_FALSE(r.Started());
    r.SetEnabled(true);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(Journal(), (Lines{"o:Awake", "o:OnEnable", "o:Start"}));
    // Start and the first Update fall in the same Tick, so one frame after enabling the count is
    // already 1.
    EXPECT_EQ(r.updates, 1);
}

// Switched off before its start, a component waits out of the start list and starts once when
// it is back, however often it was switched on and off meanwhile.
TEST_F(LifecycleTest, SwitchedOffBeforeItsStartItStartsOnceWhenBack) {
    Recorder& r = Make("o");
    // Make has already woken and enabled the component, so it is due to start when its object goes
    // inactive. The two frames that follow must not start it.
    r.Owner().SetActive(false);
    runtime.Tick(1.0 / 60);
    runtime.Tick(1.0 / 60);
    EXPECT_FALSE(r.Started());
    r.Owner().SetActive(true);
    // Off and on again with no frame between: if each switching on queued another start, the count
    // below would exceed 1.
    r.SetEnabled(false);
    r.SetEnabled(true);
    runtime.Tick(1.0 / 60);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "o:Start"), 1);
    EXPECT_TRUE(r.Started());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Recorder& victim = Make("v");
    Recorder& child = Make("vc", &victim.Owner());
    struct Killer : Behaviour {
        Runtime* rt = nullptr;
        Ref<SceneObject> target;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            // Once the target is gone Get returns null, so later frames skip the call.
            if (SceneObject* t = target.Get()) {
                rt->Destroy(*t);
                // Asked right after Destroy, in the same Update: the object must still be
                // reachable until the frame ends.
                sawTargetAfterDestroy = target.Get() != nullptr;
            }
        }
    };
    Killer& killer = runtime.CreateObject("k").AddComponent<Killer>();
    killer.rt = &runtime;
    killer.target = &victim.Owner();
    Ref<Recorder> childRef = &child;
    runtime.Tick(1.0 / 60);
    EXPECT_TRUE(killer.sawTargetAfterDestroy);
    EXPECT_FALSE(killer.target) << "gone once the frame ended";
    EXPECT_FALSE(childRef);
    // Earlier lines come from creation and start, so only the last four belong to the destruction.
    // Each object gets both its hooks before its child's turn comes.
    Lines tail(Journal().end() - 4, Journal().end());
    EXPECT_EQ(tail, (Lines{"v:OnDisable", "v:OnDestroy", "vc:OnDisable", "vc:OnDestroy"}));
    EXPECT_EQ(runtime.FindByPath("/v"), nullptr);
}

TEST_F(LifecycleTest, SceneChangeDestroysTheOldSceneAndKeepsSurvivors) {
    Recorder& stays = Make("stay");
    runtime.DontDestroyOnLoad(stays.Owner());
    Recorder& goes = Make("go");
    Ref<Recorder> staysRef = &stays;
    Ref<Recorder> goesRef = &goes;
    Ref<SceneObject> goesObject = &goes.Owner();
    // Lets both objects start first, so that after the clear the journal holds only what the scene
    // change causes.
    runtime.Tick(1.0 / 60);
    Journal().clear();

    runtime.NewScene("Second");
    // No Tick lies between NewScene and this check: leaving a scene destroys its objects at once
    // instead of waiting for a frame's end.
    EXPECT_EQ(Journal(), (Lines{"go:OnDisable", "go:OnDestroy"}));
    EXPECT_FALSE(goesRef) << "a reference into a scene that was left reads as none";
    EXPECT_FALSE(goesObject);
    ASSERT_TRUE(staysRef);
    EXPECT_EQ(runtime.ActiveSceneName(), "Second");
    int before = stays.updates;
    runtime.Tick(1.0 / 60);
    // Exactly one more update shows that the survivor was neither dropped from the frame nor
    // entered twice.
    EXPECT_EQ(stays.updates, before + 1);
    EXPECT_EQ(runtime.FindByPath("/stay"), &stays.Owner());
}

// Takes its object out of the scene while that scene is being woken. It needs a current Runtime at
// that moment.
struct Survivor : Behaviour {
    void Awake() override { Runtime::Current()->DontDestroyOnLoad(Owner()); }
};

// Turns its object into a root while the children of its old parent are still being woken.
struct Leaver : Behaviour {
    void Awake() override { Owner().SetParent(nullptr); }
};

TEST_F(LifecycleTest, AnObjectLeavingForTheWholeRunInAwakeLeavesItsNeighboursAwake) {
    // Built as a scene file would be: not live until the whole tree exists.
    auto scene = std::make_unique<Scene>("Built");
    SceneObject& first = scene->AddRoot(std::make_unique<SceneObject>("first"));
    // When "first" leaves, "second" moves from root index 0 + 1 to index 0. A walk by plain index
    // would go on to 1 and never wake it.
    first.AddComponent<Survivor>();
    SceneObject& second = scene->AddRoot(std::make_unique<SceneObject>("second"));
    Recorder& r = second.AddComponent<Recorder>();
    r.label = "second";
    SceneObject& child = second.CreateChild("child");
    // The same trap one level down: once "child" is gone, "sibling" slides from index 1 to 0.
    child.AddComponent<Leaver>();
    Recorder& sibling = second.CreateChild("sibling").AddComponent<Recorder>();
    sibling.label = "sibling";
    Journal().clear();
    runtime.Adopt(std::move(scene));
    EXPECT_EQ(Journal(),
              (Lines{"second:Awake", "second:OnEnable", "sibling:Awake", "sibling:OnEnable"}));
    EXPECT_EQ(runtime.FindByPath("/first"), &first);
    EXPECT_EQ(runtime.FindByPath("/child"), &child);
}

struct HandOver : Behaviour {
    // Takes child 0 each time because SetParent removes it from this list; the count falls to zero
    // and the loop ends. With an index that rises, every other child would be left behind.
    void OnEnable() override {
        while (Owner().ChildCount() > 0) Owner().Child(0)->SetParent(Owner().Parent());
    }
};

TEST_F(LifecycleTest, ChildrenHandedOnWhileTheSceneWakesStillWakeOnce) {
    auto scene = std::make_unique<Scene>("Built");
    SceneObject& menu = scene->AddRoot(std::make_unique<SceneObject>("menu"));
    SceneObject& group = menu.CreateChild("group");
    group.AddComponent<HandOver>();
    group.CreateChild("item").AddComponent<Recorder>().label = "item";
    Journal().clear();
    runtime.Adopt(std::move(scene));
    // "item" can be reached both under "group" and, once moved, under "menu". It must be woken by
    // exactly one of the two walks.
    EXPECT_EQ(Journal(), (Lines{"item:Awake", "item:OnEnable"}));
    EXPECT_NE(runtime.FindByPath("/menu/item"), nullptr);
}

TEST_F(LifecycleTest, SetAsLastSiblingMovesOnlyThatObject) {
    SceneObject& root = runtime.CreateObject("root");
    for (const char* name : {"a", "b", "c"}) root.CreateChild(name);
    root.Child(0)->SetAsLastSibling();
    ASSERT_EQ(root.ChildCount(), 3u);
    // Moving "a" from the front to the end turns abc into bca; the other two keep their order.
    EXPECT_EQ(root.Child(0)->name + root.Child(1)->name + root.Child(2)->name, "bca");
    SceneObject& other = runtime.CreateObject("other");
    // Roots are siblings of each other as well: "root" goes from 0 to 1 and "other" from 1 to 0.
    root.SetAsLastSibling();
    EXPECT_EQ(root.SiblingIndex(), 1);
    EXPECT_EQ(other.SiblingIndex(), 0);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Runtime* rt = nullptr;
        Recorder* made = nullptr;
        void Update() override {
            // Limits the spawner to one object, so the second frame has only the first one to
            // update.
            if (made) return;
            made = &rt->CreateObject("late").AddComponent<Recorder>();
            made->label = "late";
        }
    };
    Spawner& s = runtime.CreateObject("s").AddComponent<Spawner>();
    s.rt = &runtime;
    runtime.Tick(1.0 / 60);
    ASSERT_NE(s.made, nullptr);
    // Created in the middle of a frame, the recorder gets no update in that frame. Its start and
    // first update both come with the next Tick, hence 1 below and not 2.
    EXPECT_EQ(s.made->updates, 0);
    runtime.Tick(1.0 / 60);
    EXPECT_TRUE(s.made->Started());
    EXPECT_EQ(s.made->updates, 1);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    Recorder& a = Make("a");
    SceneObject& hidden = runtime.CreateObject("hidden");
    hidden.SetActive(false);
    a.Owner().transform.localPosition = {1, 2, 3};
    // The new parent sits at x = 10. To stay at world x = 1, the local x must become 1 - 10 = -9
    // when the object is moved under it.
    hidden.transform.localPosition = {10, 0, 0};
    Journal().clear();
    a.Owner().SetParent(&hidden);
    EXPECT_EQ(Journal(), (Lines{"a:OnDisable"}));
    EXPECT_FLOAT_EQ(a.Owner().transform.Position().x, 1.0f) << "world pose kept";
    EXPECT_EQ(runtime.FindByPath("/hidden/a"), &a.Owner());
}

}  // namespace
}  // namespace platform::test

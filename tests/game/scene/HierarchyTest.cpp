// The hierarchy fix-ups: layers set on activation, an object lifted to the top level, and
// children handed to the parent with the selection mark drawn last.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "game/scene/RemoveParent.h"
#include "game/scene/SaveToTxt.h"
#include "game/scene/SetLayer.h"
#include "game/scene/UnparentChild.h"
#include "game/scene/destroyAfter.h"
#include "platform/core/Layers.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Drives the scene's parenting and layer components through real activation and checks the tree
// they leave behind. The tests built in code switch an object off, add the component, fill its
// fields and switch the object on, so activation is the moment the work happens. The tests built
// from scene text let the loader create the components and then run one frame. Both kinds read the
// result from layers, parents and sibling order rather than from the components.
class HierarchyTest : public SceneFixture {};

TEST_F(HierarchyTest, SetLayerOnActivation) {
    struct Case {
        const char* layerName;
        bool recursive;
        int self, child, grandchild;
    };
    const int minimap = platform::Layers::NameToLayer("Minimap");
    // An untouched layer is expected to read 0 below, so a Minimap index of 0 would make a changed
    // object look the same as an unchanged one.
    ASSERT_GT(minimap, 0);
    // The second row differs from the first only in the recursive flag, which carries the layer
    // down two levels. The third asks for recursion with an unknown name and expects the three
    // layers to stay 0.
    const Case cases[] = {
        {"Minimap", false, minimap, 0, 0},
        {"Minimap", true, minimap, minimap, minimap},
        {"NoSuchLayer", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SceneObject& object = runtime->CreateObject("MinimapIcon");
        SceneObject& child = object.CreateChild("Arrow");
        SceneObject& grandchild = child.CreateChild("Tip");
        // Switched off before the component is added, so that the activation below finds layerName
        // and recursive already set.
        object.SetActive(false);
        auto& setLayer = object.AddComponent<SetLayer>();
        setLayer.layerName = c.layerName;
        setLayer.recursive = c.recursive;
        object.SetActive(true);
        EXPECT_EQ(object.layer, c.self) << c.layerName << " recursive " << c.recursive;
        EXPECT_EQ(child.layer, c.child) << c.layerName << " recursive " << c.recursive;
        EXPECT_EQ(grandchild.layer, c.grandchild) << c.layerName << " recursive " << c.recursive;
    }
}

TEST_F(HierarchyTest, RemoveParentKeepsTheWorldPlacement) {
    SceneObject& holder = runtime->CreateObject("Holder");
    holder.transform.localPosition = {10, 0, 5};
    holder.transform.SetLocalEulerAngles({0, 90, 0});
    SceneObject& object = holder.CreateChild("Wheel");
    object.transform.localPosition = {1, 2, 3};
    // The holder is both offset and turned, so an object that merely kept its local (1, 2, 3)
    // after losing the parent would land somewhere else. The world position has to be taken now,
    // while the parent still counts.
    const Vec3 world = object.transform.Position();
    object.SetActive(false);
    object.AddComponent<RemoveParent>();
    object.SetActive(true);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_EQ(holder.ChildCount(), 0u);
    // Compared by distance with a small tolerance, because the new local placement is worked out
    // in floating point through the holder's rotation.
    EXPECT_NEAR(glm::length(object.transform.Position() - world), 0.0f, 1e-4f);
}

TEST_F(HierarchyTest, UnparentChildKeepsTheOrderAndPutsTheMarkLast) {
    SceneObject& menu = runtime->CreateObject("Menu");
    // The mark starts as the first child, so finding it last can only come from a move and not
    // from the order of creation.
    SceneObject& mark = menu.CreateChild("SelectionMark");
    SceneObject& group = menu.CreateChild("Group");
    menu.CreateChild("Footer");
    for (const char* name : {"Button1", "Button2", "Button3"}) group.CreateChild(name);
    group.SetActive(false);
    // The reference is set while the group is inactive; the children are handed over on the
    // activation that follows.
    group.AddComponent<UnparentChild>().selectionMark = &mark;
    group.SetActive(true);
    // The menu starts as SelectionMark, Group, Footer. The buttons are appended behind Footer in
    // their own order, then the mark moves from the front to the end. The group itself stays,
    // empty.
    EXPECT_EQ(ChildNames(menu), "Group Footer Button1 Button2 Button3 SelectionMark");
    EXPECT_EQ(group.ChildCount(), 0u);
}

TEST_F(HierarchyTest, UnparentChildInALoadedSceneWakesTheMovedChildren) {
    // Here the move happens while the loaded scene is being woken, so Button1 changes parent in
    // the middle of that pass. It carries a SetLayer of its own, which acts on waking and so
    // leaves a trace that can be checked.
    ASSERT_TRUE(LoadSceneText(R"({"objects": [{"name": "Menu", "children": [
        {"id": "mark", "name": "SelectionMark"},
        {"name": "Group", "components": [
            {"type": "UnparentChild", "fields": {"selectionMark": {"ref": "mark"}}}],
         "children": [{"name": "Button1", "components": [
            {"type": "SetLayer", "fields": {"layerName": "UI"}}]}]}]}]})"));
    Frame();
    SceneObject* menu = runtime->FindByName("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ChildNames(*menu), "Group Button1 SelectionMark");
    SceneObject* button = runtime->FindByName("Button1");
    ASSERT_NE(button, nullptr);
    // The group has no SetLayer, so the UI layer on the button shows that the button's own
    // component ran after or despite the move.
    EXPECT_EQ(button->layer, platform::Layers::NameToLayer("UI"))
        << "a child moved while its scene wakes still wakes";
}

TEST_F(HierarchyTest, EveryUtilityLoadsFromASceneFile) {
    // With this off, SaveToTxt writes no file when the frame below runs it. The fixture puts the
    // old device state back afterwards.
    platform::Device::State().developerTools = false;
    // The references go through ids, some to a named component on the object, and two fields are
    // explicitly null. The components therefore have to load and also survive a frame with those
    // references unset.
    ASSERT_TRUE(LoadSceneText(R"({"objects": [
        {"id": "label", "name": "Readout", "components": [
            {"type": "Text"},
            {"type": "FPSDisplay", "fields": {"textFPS": {"ref": "label", "component": "Text"},
                                              "count": 1999}},
            {"type": "DebugInfo", "fields": {"debugText": {"ref": "label", "component": "Text"},
                                             "steeringWheelController": null}}]},
        {"name": "Sign", "components": [
            {"type": "RotateObject", "fields": {"axisSpeed": [0, 30, 0]}},
            {"type": "destroyAfter", "fields": {"destroyTime": 2.5, "timer": 0}},
            {"type": "Animation"},
            {"type": "AnimationController", "fields": {"animator": null}},
            {"type": "RemoveParent"},
            {"type": "SaveToTxt", "fields": {"parent": {"ref": "label"},
                "objectArray": {"arrayOfObjects": [
                    {"modelName": "Lamp", "position": [1, 2, 3], "eulerAngles": [0, 0, 0]}]}}}]}
        ]})"));
    Frame();
    SceneObject* sign = runtime->FindByName("Sign");
    ASSERT_NE(sign, nullptr);
    // One frame is far shorter than 2.5 seconds, so destroyAfter has not yet removed the object it
    // is read from.
    EXPECT_EQ(sign->GetComponent<destroyAfter>()->destroyTime, 2.5f);
    EXPECT_EQ(sign->GetComponent<SaveToTxt>()->objectArray.arrayOfObjects.at(0).modelName, "Lamp");
    // The loaded count of 1999 goes up by one in the single frame, giving 2000. DebugInfo points
    // at the same Text but has no wheel, and the ending shows that its text did not replace the
    // counter.
    EXPECT_TRUE(
        runtime->FindByName("Readout")->GetComponent<platform::Text>()->text.ends_with(" - 2000"));
}

}  // namespace
}  // namespace game::test

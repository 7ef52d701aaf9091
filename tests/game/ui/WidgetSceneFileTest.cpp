// The widgets as scene files place them: every type and field by its name.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/ButtonWithLabel.h"
#include "game/ui/DeviceBackButton.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

using WidgetSceneFileTest = WidgetFixture;

// Loads a scene written as JSON into the live runtime, runs one frame and looks the objects up by
// name to read their components back. The image's colour shows that the blink component was
// loaded, linked to its image and started; a string and a flag show that plain fields arrive.
TEST_F(WidgetSceneFileTest, EveryWidgetLoadsFromASceneFile) {
    // Asserted, because the rest needs the loaded scene. The text mixes forms the loader has to
    // take: colours of three and of four channels, a null reference, and references from an object
    // to itself.
    ASSERT_TRUE(LoadSceneText(R"({"objects": [
        {"id": "lamp", "name": "Lamp", "components": [
            {"type": "Image"},
            {"type": "BlinkColor", "fields": {"color1": [1, 0, 0, 1], "color2": [0, 1, 0],
                "blinkSpeed": 0.4, "autostart": true, "image": {"ref": "lamp", "component": "Image"}}},
            {"type": "Text"},
            {"type": "BlinkText", "fields": {"text": {"ref": "lamp", "component": "Text"},
                                             "interval": 0.3}},
            {"type": "DeviceBackButton", "fields": {"action": 1, "targetObject": {"ref": "lamp"},
                "functionTarget": "Blink", "blocked": false}}]},
        {"name": "ButtonBuy", "components": [
            {"type": "ButtonWithLabel", "fields": {"text": null, "interactable": false,
                                                   "disabledColor": [0.5, 0.5, 0.5, 0.5]}}]}
        ]})"));
    Frame();
    platform::SceneObject* lamp = runtime->FindByName("Lamp");
    // Stops the test here instead of dereferencing a null pointer below.
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetComponent<platform::Image>()->color, (platform::Color{1, 0, 0, 1}))
        << "the first blink";
    EXPECT_EQ(lamp->GetComponent<DeviceBackButton>()->functionTarget, "Blink");
    EXPECT_FALSE(runtime->FindByName("ButtonBuy")->GetComponent<ButtonWithLabel>()->interactable);
}

}  // namespace
}  // namespace game::test

// The key names printed on the HUD's controls: on a desktop every one shows, on a phone or a
// tablet, which have no keys, none does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrivingSceneFixture.h"
#include "platform/core/Device.h"

namespace game {
namespace {

// Every object named KeyHint in the tree, with its path.
void CollectHints(platform::SceneObject& object, std::vector<platform::SceneObject*>& hints) {
    if (object.name == "KeyHint") hints.push_back(&object);
    for (const auto& child : object.Children()) CollectHints(*child, hints);
}

class HudKeyHintTest : public DrivingSceneFixture {
protected:
    ~HudKeyHintTest() override { platform::Device::State().kind = platform::DeviceKind::Desktop; }
};

TEST_F(HudKeyHintTest, HintsShowOnlyWhereThereIsAKeyboard) {
    struct Case {
        platform::DeviceKind kind;
        bool shown;
    };
    const Case cases[] = {
        {platform::DeviceKind::Desktop, true},
        {platform::DeviceKind::Phone, false},
        {platform::DeviceKind::Tablet, false},
    };
    for (const Case& c : cases) {
        platform::Device::State().kind = c.kind;
        NewDrive();
        platform::SceneObject* root = runtime.Instantiate("Scenes/GameSceneController");
        ASSERT_NE(root, nullptr);
        Frames(1);
        std::vector<platform::SceneObject*> hints;
        CollectHints(*root, hints);
        // W, S, Space, Shift on the pedals; Q, H, E on the signal row; Enter and Esc on the
        // tutorial's buttons.
        EXPECT_EQ(hints.size(), 9u);
        for (platform::SceneObject* hint : hints) {
            EXPECT_EQ(hint->ActiveSelf(), c.shown)
                << hint->Path() << " on device kind " << static_cast<int>(c.kind);
        }
    }
}

}  // namespace
}  // namespace game

// The back key: one action per press however long it is held, on every kind of device, sent to
// every behaviour of the target that has the operation.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "game/ui/DeviceBackButton.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"

namespace game::test {

// A receiver of the back key's operation.
class BackReceiver : public platform::Behaviour {
public:
    // Raised only by ClosePanel, so it equals the number of times the operation reached this
    // receiver.
    int closes = 0;
    void ClosePanel() { ++closes; }
    bool WantsFrameHooks() const override { return false; }
};

// Registration makes ClosePanel callable by its name. The string here must match the
// `functionTarget` set in the fixture.
LONGHAUL_REGISTER_TYPE(BackReceiver) {
    type.Base<platform::Behaviour>().Operation("ClosePanel", &BackReceiver::ClosePanel);
}

namespace {

using platform::DeviceKind;

class DeviceBackButtonTest : public WidgetFixture {
protected:
    // Two receivers of the same type sit on one object, to show that the operation goes to both
    // and not just to the first found. The back button lives on an object of its own and reaches
    // them through `targetObject`.
    DeviceBackButtonTest() {
        platform::SceneObject& panel = runtime->CreateObject("PanelOptions");
        first = &panel.AddComponent<BackReceiver>();
        second = &panel.AddComponent<BackReceiver>();
        back = &runtime->CreateObject("BackKey").AddComponent<DeviceBackButton>();
        back->action = DeviceBackButton::Action::custom;
        back->targetObject = &panel;
        back->functionTarget = "ClosePanel";
        Frame();
    }

    // The key keeps the given state for all the frames run and after them, until the next call
    // changes it.
    void BackKey(bool down, int frames) {
        Key(platform::Input::kBackKey, down);
        Frame(frames);
    }

    BackReceiver* first = nullptr;
    BackReceiver* second = nullptr;
    DeviceBackButton* back = nullptr;
};

TEST_F(DeviceBackButtonTest, OnePressActsOnce) {
    struct Step {
        bool down;
        int frames;
        int closesAfter;
    };
    // The counts are running totals: ten held frames give 1, the release adds nothing, and a
    // second press held for three frames makes 2.
    const Step steps[] = {
        {true, 10, 1},  // held: once
        {false, 1, 1},  // released
        {true, 3, 2},   // pressed again: again
        {false, 2, 2},
    };
    for (const Step& s : steps) {
        BackKey(s.down, s.frames);
        EXPECT_EQ(first->closes, s.closesAfter) << (s.down ? "held" : "released");
        EXPECT_EQ(second->closes, s.closesAfter) << "every behaviour of the target";
    }
}

TEST_F(DeviceBackButtonTest, ExitQuitsOnEveryKindOfDevice) {
    back->action = DeviceBackButton::Action::exit;
    for (DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tablet}) {
        platform::Device::State().kind = kind;
        // Cleared in each round, or the request from the first kind of device would satisfy the
        // check for the others.
        platform::Device::State().quitRequested = false;
        BackKey(true, 1);
        EXPECT_TRUE(platform::Device::State().quitRequested) << static_cast<int>(kind);
        // The key is released before the next round, so that each device kind gets a new press and
        // not one long hold.
        BackKey(false, 1);
    }
    // The target and operation name are still set from the fixture, yet the exit action does not
    // use them.
    EXPECT_EQ(first->closes, 0);
}

TEST_F(DeviceBackButtonTest, MissingTargetIsHarmless) {
    back->targetObject = nullptr;
    BackKey(true, 2);
    // The press still counts as taken while the key is held, even though there was nothing to send
    // it to.
    EXPECT_TRUE(back->blocked);
    EXPECT_EQ(first->closes, 0);
}

}  // namespace
}  // namespace game::test

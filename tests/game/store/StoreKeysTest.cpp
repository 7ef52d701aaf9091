// The store's keys and pad buttons press its own widgets: each does what a tap does, and nothing
// where a tap would do nothing.
#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "game/core/Constants.h"
#include "game/store/StoreKeys.h"
#include "platform/settings/Prefs.h"

namespace game::test {
namespace {

class StoreKeysTest : public StoreFixture {
protected:
    // The store with its widgets wired as the scene wires them, and the keys on it.
    StoreController& OpenWiredStore() {
        StoreController& c = OpenStore();
        c.buttonNext->onClick.AddListener([&c] { c.OnButtonNextClicked(); });
        c.buttonPrevious->onClick.AddListener([&c] { c.OnButtonPreviousClicked(); });
        c.buttonBuy->onClick.AddListener([&c] { c.OnButtonBuyClicked(); });
        c.buttonSelect->onClick.AddListener([&c] { c.OnButtonSelectClicked(); });
        c.toggleSteeringWheels->onValueChanged.AddListener(
            [&c](bool) { c.OnToggleSteeringWheelValueChange(c.toggleSteeringWheels); });
        c.toggleAccelerometer->onValueChanged.AddListener(
            [&c](bool) { c.OnToggleAccelerometerValueChange(c.toggleAccelerometer); });
        runtime.CreateObject("Keys").AddComponent<StoreKeys>().store = &c;
        Frames(1);
        return c;
    }
    void Tap(const std::string& key) {
        runtime.InputNow().PressKey(key);
        Frames(1);
        runtime.InputNow().ReleaseKey(key);
        Frames(1);
    }
};

TEST_F(StoreKeysTest, ArrowsDpadAndShouldersBrowseWithinTheCatalogue) {
    StoreController& c = OpenWiredStore();
    struct Step {
        const char* key;
        int shown;
    };
    // Previous is not interactable on the first truck, nor next on the last.
    for (const Step& s : {Step{"Left", 0}, Step{"Right", 1}, Step{"GamepadDpadRight", 2},
                          Step{"GamepadRightShoulder", 2}, Step{"GamepadLeftShoulder", 1},
                          Step{"GamepadDpadLeft", 0}}) {
        Tap(s.key);
        EXPECT_EQ(c.selectedVehicleIndex, s.shown) << s.key;
    }
}

TEST_F(StoreKeysTest, ConfirmBuysTheShownTruckThenSelectsIt) {
    StoreController& c = OpenWiredStore();
    Tap("Return");
    EXPECT_TRUE(UserProfile::GetInstance().OwnsTruck(VehicleType::pelkan));
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 3000);
    EXPECT_TRUE(Shown(c.buttonSelect));

    Tap("GamepadA");
    EXPECT_EQ(StoredProfile().lastSelectedVehicle, VehicleType::pelkan);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 3000) << "bought twice";
}

TEST_F(StoreKeysTest, PadButtonsChooseTheSteeringInput) {
    OpenWiredStore();
    Tap("GamepadY");
    EXPECT_EQ(platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE),
              Constants::CONTROL_TYPE_ACCELEROMETER);
    Tap("GamepadX");
    EXPECT_EQ(platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE),
              Constants::CONTROL_TYPE_STEERING_WHEEL);
}

}  // namespace
}  // namespace game::test

// The store: buying at, above and below the price, the select button of owned trucks, the
// browse limits and the pivot reset, the model matching rule, the start selection, the
// steering choice, selecting a truck, the web pages and the selection outliving the scene.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "game/core/Constants.h"
#include "platform/core/SystemBrowser.h"
#include "platform/settings/Prefs.h"

namespace game::test {
namespace {

using platform::Quat;
using platform::QuatIdentity;

// Opens the store on a test catalogue, presses its handlers directly and checks what the player
// would see, what the profile holds in memory and what was written to storage. Tables of cases
// reopen the store for each row, after setting the profile, preferences or catalogue that it reads
// on opening. That order matters: a value changed after OpenStore would not affect the start. The
// last tests follow the selection out of the store into another scene and the page buttons out to
// the system browser.
class StoreControllerTest : public StoreFixture {};

TEST_F(StoreControllerTest, StartShowsTheFirstEntryItsPriceInYellowAndTheCash) {
    StoreController& c = OpenStore();
    // A new profile's last selected truck is not in this catalogue, so the store falls back to
    // entry 0.
    EXPECT_EQ(c.selectedVehicleIndex, 0);
    EXPECT_EQ(Label(c.textTruckName), "Pelkan City");
    // The colour is part of the label's text as a rich-text tag, so the comparison covers the
    // markup together with the amount.
    EXPECT_EQ(Label(c.textTruckPrice), "<color=#FFFF00>$5,000.00</color>");
    EXPECT_EQ(Label(c.textAvailableCache), "$8,000.00");
    EXPECT_TRUE(Shown(c.buttonBuy));
    EXPECT_FALSE(Shown(c.buttonSelect));
}

TEST_F(StoreControllerTest, BuyingTakesThePriceWhenTheCashReachesItAndWritesThePlainLabel) {
    struct Case {
        const char* name;
        int cash;
        bool bought;
        int cashAfter;
        const char* label;
    };
    // The price is 5000, so 12345 leaves 7345, and equality is enough to buy. A refused purchase
    // rewrites the label too: 4999 appears as "$4999", without the separator and decimals used on
    // opening.
    const Case cases[] = {
        {"exactly enough", 5000, true, 0, "$0"},
        {"more than enough", 12345, true, 7345, "$7345"},
        {"one short", 4999, false, 4999, "$4999"},
        {"nothing", 0, false, 0, "$0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Stored and in-memory profiles are both cleared, or the truck bought in the first row
        // would already be owned in the next ones.
        store.DeleteAll();
        UserProfile::ResetForTests();
        UserProfile::GetInstance().availableCache = k.cash;
        StoreController& c = OpenStore();
        // Remembered because buying changes the cash and the buttons but must leave the price
        // label as it was.
        const std::string priceBefore = Label(c.textTruckPrice);

        c.OnButtonBuyClicked();
        EXPECT_EQ(UserProfile::GetInstance().availableCache, k.cashAfter);
        EXPECT_EQ(UserProfile::GetInstance().OwnsTruck(VehicleType::pelkan), k.bought);
        EXPECT_EQ(Label(c.textAvailableCache), k.label);
        EXPECT_EQ(Shown(c.buttonSelect), k.bought) << "a bought truck turns buy into select";
        EXPECT_EQ(Shown(c.buttonBuy), !k.bought);
        EXPECT_EQ(Label(c.textTruckPrice), priceBefore);
        if (k.bought) {
            // Reads the saved profile and not the live one, so a purchase kept only in memory
            // would fail here.
            EXPECT_EQ(StoredProfile().availableCache, k.cashAfter) << "saved at once";
            EXPECT_TRUE(StoredProfile().OwnsTruck(VehicleType::pelkan));
        } else {
            // The storage was emptied at the start of the row, so the key can exist only if
            // something in this row saved the profile.
            EXPECT_FALSE(store.HasKey(UserProfile::USER_PROFILE_KEY)) << "nothing is saved";
        }
    }
}

TEST_F(StoreControllerTest, TheNextBrowseGoesBackToTheCurrencyForm) {
    // Exactly the price, so the cash is 0 after buying and the two ways of writing it differ only
    // in form: "$0" from the purchase, "$0.00" from the browse.
    UserProfile::GetInstance().availableCache = 5000;
    StoreController& c = OpenStore();
    c.OnButtonBuyClicked();
    ASSERT_EQ(Label(c.textAvailableCache), "$0");
    c.OnButtonNextClicked();
    EXPECT_EQ(Label(c.textAvailableCache), "$0.00");
}

TEST_F(StoreControllerTest, AnOwnedTruckShowsSelectAndBuyingItAgainCostsNothing) {
    // Brunex is the second entry, so the first step lands on an owned truck and the step back on
    // one that is not owned.
    UserProfile::GetInstance().AddOwnedTruck(VehicleType::brunex);
    StoreController& c = OpenStore();
    c.OnButtonNextClicked();
    EXPECT_TRUE(Shown(c.buttonSelect));
    EXPECT_FALSE(Shown(c.buttonBuy));
    // Going back checks the other direction as well: the buttons follow the entry on show and do
    // not stay as the owned truck left them.
    c.OnButtonPreviousClicked();
    EXPECT_FALSE(Shown(c.buttonSelect));
    EXPECT_TRUE(Shown(c.buttonBuy));
}

TEST_F(StoreControllerTest, BrowsingStopsAtBothEndsAndDisablesTheButtonThatWouldPassThem) {
    struct Case {
        const char* name;
        int entries;
        int step;  // -1 previous, +1 next, applied `steps` times
        int steps;
        int index;
        bool previousOn;
        bool nextOn;
    };
    // Some rows press more often than there are entries: five times next on three entries has to
    // stop at index 2, and two times previous at index 0. With a single entry next stays enabled,
    // although pressing it does not move the selection.
    const Case cases[] = {
        {"first entry", 3, 0, 0, 0, false, true},
        {"middle entry", 3, +1, 1, 1, true, true},
        {"last entry", 3, +1, 2, 2, true, false},
        {"next at the last does nothing", 3, +1, 5, 2, true, false},
        {"previous at the first does nothing", 3, -1, 2, 0, false, true},
        {"back from the last", 3, +1, 2, 2, true, false},
        {"single entry: only previous is off", 1, 0, 0, 0, false, true},
        {"single entry: next does nothing", 1, +1, 3, 0, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The catalogue is cut to its first entries before the store opens, since the limits
        // depend on how many there are.
        Catalogue({kTrucks.begin(), kTrucks.begin() + k.entries});
        StoreController& c = OpenStore();
        for (int i = 0; i < k.steps; ++i) {
            // The handlers are called directly, whether or not the button is enabled, so the limit
            // has to hold in the handler and not just in the button's state.
            k.step < 0 ? c.OnButtonPreviousClicked() : c.OnButtonNextClicked();
        }
        EXPECT_EQ(c.selectedVehicleIndex, k.index);
        EXPECT_EQ(Label(c.textTruckName), kTrucks[static_cast<std::size_t>(k.index)].name);
        EXPECT_EQ(c.buttonPrevious->interactable, k.previousOn);
        EXPECT_EQ(c.buttonNext->interactable, k.nextOn);
    }
}

TEST_F(StoreControllerTest, EveryBrowseResetsThePivotAndShowsOnlyTheMatchingModel) {
    StoreController& c = OpenStore();
    const Quat turned = platform::QuatFromEulerDegrees({0, 75, 0});
    // Visits the indices 1, 2, 1, 0, so each model is reached and the direction is reversed once.
    const int steps[] = {+1, +1, -1, -1};
    int index = 0;
    for (int step : steps) {
        // Turned again before each step, so that an identity rotation afterwards can only come
        // from that step.
        c.pivotCamera->transform.localRotation = turned;
        step < 0 ? c.OnButtonPreviousClicked() : c.OnButtonNextClicked();
        index += step;
        EXPECT_EQ(c.pivotCamera->transform.localRotation, QuatIdentity()) << "step to " << index;
        // The models stand in catalogue order, so the one with the current index must be active
        // and the other two must not.
        for (int m = 0; m < 3; ++m) EXPECT_EQ(Model(m).ActiveSelf(), m == index) << index;
    }
}

TEST_F(StoreControllerTest, AModelBelongsToTheTruckWhoseTypeNameItHoldsInAnyLetterCase) {
    struct Case {
        const char* objectName;
        VehicleType type;
        bool belongs;
    };
    // The type name may stand anywhere in the object's name, as in Store_PeLkAn_2. The test does
    // not work the other way round: Pelka is only a part of pelkan and does not match, and neither
    // does an empty name.
    const Case cases[] = {
        {"pelkan", VehicleType::pelkan, true},         {"PELKAN", VehicleType::pelkan, true},
        {"Store_PeLkAn_2", VehicleType::pelkan, true}, {"Pelka", VehicleType::pelkan, false},
        {"Brunex", VehicleType::pelkan, false},        {"", VehicleType::pelkan, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(StoreController::IsModelOf(k.objectName, k.type), k.belongs) << k.objectName;
    }
}

TEST_F(StoreControllerTest, TheStartShowsTheLastSelectedTruckOrTheFirstEntry) {
    struct Case {
        VehicleType last;
        int index;
    };
    // dornick is a new profile's value; orvito is a truck this catalogue does not list.
    const Case cases[] = {{VehicleType::quillan, 2},
                          {VehicleType::brunex, 1},
                          {VehicleType::dornick, 0},
                          {VehicleType::orvito, 0},
                          {VehicleType::none, 0}};
    for (const Case& k : cases) {
        // Set before the store opens, because the starting entry is chosen then.
        UserProfile::GetInstance().lastSelectedVehicle = k.last;
        StoreController& c = OpenStore();
        EXPECT_EQ(c.selectedVehicleIndex, k.index) << EnumName(k.last);
        // The index and the model are checked separately, since the right number with another
        // truck on show would still be wrong for the player.
        EXPECT_TRUE(Model(k.index).ActiveSelf()) << EnumName(k.last);
    }
}

TEST_F(StoreControllerTest, TheSteeringTogglesShowTheStoredChoiceAndStoreTheNewOne) {
    struct Case {
        const char* name;
        bool stored;
        int storedValue;
        bool wheelOn;
    };
    // With nothing stored the wheel is the default, so the first two rows look alike on screen and
    // differ only in whether the key exists.
    const Case cases[] = {
        {"nothing stored", false, 0, true},
        {"wheel stored", true, Constants::CONTROL_TYPE_STEERING_WHEEL, true},
        {"tilt stored", true, Constants::CONTROL_TYPE_ACCELEROMETER, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        store.DeleteAll();
        // Written before opening, as the toggles take their state from it at the start.
        if (k.stored) store.SetInt(Constants::KEY_CONTROL_TYPE, k.storedValue);
        StoreController& c = OpenStore();
        EXPECT_EQ(c.toggleSteeringWheels->isOn, k.wheelOn);
        EXPECT_EQ(c.toggleAccelerometer->isOn, !k.wheelOn);
        // Showing the default must not turn it into a stored choice.
        EXPECT_EQ(store.HasKey(Constants::KEY_CONTROL_TYPE), k.stored)
            << "the start stores nothing";

        // A player's tap on the other one, through the group, as in the scene.
        platform::Toggle* other =
            k.wheelOn ? c.toggleAccelerometer.Get() : c.toggleSteeringWheels.Get();
        // Connected only now, after the start has been checked, and only on the toggle to be
        // tapped. The one that the group switches off therefore calls no handler, and the stored
        // value comes from the tapped one alone.
        other->onValueChanged.AddListener([&c, other](bool) {
            other == c.toggleAccelerometer.Get() ? c.OnToggleAccelerometerValueChange(other)
                                                 : c.OnToggleSteeringWheelValueChange(other);
        });
        // The tap must be accepted, or the check below would be looking at a value that no tap had
        // produced.
        ASSERT_TRUE(other->Tap());
        EXPECT_EQ(platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE),
                  k.wheelOn ? Constants::CONTROL_TYPE_ACCELEROMETER
                            : Constants::CONTROL_TYPE_STEERING_WHEEL);
    }
}

TEST_F(StoreControllerTest, AToggleSwitchedOffStoresNothing) {
    StoreController& c = OpenStore();
    // Cleared after opening, so that a key found later can only have been written by the handler.
    store.DeleteAll();
    c.toggleAccelerometer->isOn = false;
    c.OnToggleAccelerometerValueChange(c.toggleAccelerometer);
    EXPECT_FALSE(store.HasKey(Constants::KEY_CONTROL_TYPE));
    // The opposite choice is stored first: if the wheel's handler wrote anything while its toggle
    // is off, this value would change.
    store.SetInt(Constants::KEY_CONTROL_TYPE, Constants::CONTROL_TYPE_ACCELEROMETER);
    c.toggleSteeringWheels->isOn = false;
    c.OnToggleSteeringWheelValueChange(c.toggleSteeringWheels);
    EXPECT_EQ(store.GetInt(Constants::KEY_CONTROL_TYPE), Constants::CONTROL_TYPE_ACCELEROMETER);
    // A missing toggle has to be ignored in the same way, leaving the stored value alone.
    c.OnToggleSteeringWheelValueChange(nullptr);
    EXPECT_EQ(store.GetInt(Constants::KEY_CONTROL_TYPE), Constants::CONTROL_TYPE_ACCELEROMETER);
}

TEST_F(StoreControllerTest, SelectSavesTheTruckAndOpensTheWorkshop) {
    // Owned beforehand, as the select button is offered for owned trucks only.
    UserProfile::GetInstance().AddOwnedTruck(VehicleType::brunex);
    StoreController& c = OpenStore();
    c.OnButtonNextClicked();
    c.OnButtonSelectClicked();
    // Checked before any frame runs, so the choice must already be saved when the click returns
    // and not once the next scene has loaded.
    EXPECT_EQ(StoredProfile().lastSelectedVehicle, VehicleType::brunex);
    // The scene change takes a number of frames that is not fixed, so the loop stops as soon as
    // the workshop is active and gives up after 1200. The check after it reports the failure if
    // the workshop never came.
    for (int frame = 0; frame < 1200 && runtime.ActiveSceneName() != Constants::SCENE_WORK_SHOP;
         ++frame)
        Frames(1);
    EXPECT_EQ(runtime.ActiveSceneName(), Constants::SCENE_WORK_SHOP);
}

TEST_F(StoreControllerTest, TheSelectionStillAnswersOnceTheStoreSceneIsGone) {
    StoreController& c = OpenStore();
    // Two steps from entry 0 reach entry 2, the quillan, so the answer below cannot be mistaken
    // for the first entry.
    c.OnButtonNextClicked();
    c.OnButtonNextClicked();
    // Replacing the scene destroys the store object, which the cleared Instance confirms.
    runtime.NewScene(std::string(Constants::SCENE_GAME_PLAY));
    Frames(1);
    EXPECT_FALSE(StoreController::Instance) << "the store object is gone";
    // Has to answer without an instance, so the selection must be kept somewhere that outlives the
    // object.
    EXPECT_EQ(StoreController::GetSelectedVehicleType(), VehicleType::quillan);
}

TEST_F(StoreControllerTest, ThePagesOpenTheirStoredAddressesOrTheDefaultsAndNothingElse) {
    struct Case {
        const char* name;
        bool gift;
        const char* stored;  // null: nothing stored
        std::string opened;  // empty: refused
    };
    // An empty stored address counts as none and gives the default. An address that is not a web
    // page is refused outright, and the default does not take its place.
    const Case cases[] = {
        {"dealership default", false, nullptr, std::string(Constants::VARADELL_TRUCK_SITE)},
        {"dealership stored", false, "https://dealer.example/trucks",
         "https://dealer.example/trucks"},
        {"gift default", true, nullptr, std::string(StoreController::DEFAULT_GIFT_PAGE)},
        {"gift stored empty", true, "", std::string(StoreController::DEFAULT_GIFT_PAGE)},
        {"gift stored", true, "http://gift.example/a?b=c", "http://gift.example/a?b=c"},
        {"gift not a web page", true, "file:///etc/passwd", ""},
        {"dealership script", false, "javascript:alert(1)", ""},
    };
    StoreController& c = OpenStore();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both the stored address and the list of launches would otherwise carry over from the row
        // before, since one store serves all rows.
        store.DeleteAll();
        launched.clear();
        const auto key =
            k.gift ? StoreController::KEY_GIFT_PAGE : StoreController::KEY_DEALERSHIP_PAGE;
        // Tests the pointer and not the text, so the row with an empty string really stores an
        // empty value, while the null rows leave the key absent.
        if (k.stored) store.SetString(key, k.stored);
        k.gift ? c.OnButtonGiftClicked() : c.OnButtonMoreInfoClicked();
        if (k.opened.empty()) {
            EXPECT_TRUE(launched.empty());
        } else {
            // Stops here if nothing was launched, since the next line reads the first entry. The
            // address is the last argument of the launched command.
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0].back(), k.opened);
            EXPECT_EQ(platform::SystemBrowser::LastOpened(), k.opened);
        }
    }
}

}  // namespace
}  // namespace game::test

// The store's start, redraw, browsing, buying, selecting, steering choice and web pages.
#include "StoreController.h"

#include <algorithm>
#include <cctype>

#include "game/ads/AdController.h"
#include "game/ads/RewardedVideoCash.h"
#include "game/core/Constants.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/core/UserProfile.h"
#include "game/ui/LoadScene.h"
#include "game/ui/ScreenFader.h"
#include "platform/core/Reflection.h"
#include "platform/core/SystemBrowser.h"
#include "platform/culture/CultureFormat.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

// Runs the truck store around one index into the catalogue. Start sets that index from the
// profile's last selected vehicle, draws the truck, and once the fade-in is done asks for a
// rewarded video. Browsing moves the index and buying changes the profile, and both end in the
// same redraw. Selecting stores the choice and opens the workshop scene. The steering type and the
// web page addresses are read from the stored preferences.
platform::Ref<StoreController> StoreController::Instance;
// Static, so the type of the truck last drawn can still be read after the store object is gone. It
// stays `none` until a redraw finds a catalogue entry.
VehicleType StoreController::selectedVehicleType_ = VehicleType::none;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // `tolower` is undefined for negative values, which a plain char can hold, so each character
    // is passed as unsigned.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void ShowButton(const platform::Ref<platform::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

// The stored address, or `fallback` when none is stored; the browser refuses what is not web.
void OpenPage(std::string_view key, std::string_view fallback) {
    std::string address = platform::Prefs::GetString(key);
    if (address.empty()) address = fallback;
    platform::SystemBrowser::Open(address);
}

}  // namespace

void StoreController::Awake() { Instance = this; }

void StoreController::Start() {
    // The one that turns on goes first: a group keeping one on would refuse the other order.
    const bool wheel = platform::Prefs::GetInt(Constants::KEY_CONTROL_TYPE) ==
                       Constants::CONTROL_TYPE_STEERING_WHEEL;
    // A stored value other than the steering wheel, or none at all, selects the accelerometer
    // toggle here.
    platform::Toggle* on = (wheel ? toggleSteeringWheels : toggleAccelerometer).Get();
    platform::Toggle* off = (wheel ? toggleAccelerometer : toggleSteeringWheels).Get();
    if (on) on->SetIsOn(true, false);
    if (off) off->SetIsOn(false, false);

    // The fallback when there is no catalogue or when the last selected vehicle is not in it.
    selectedVehicleIndex = 0;
    if (const ListOfTruckInfo* catalogue = ListOfTruckInfo::Instance.Get()) {
        const VehicleType last = UserProfile::GetInstance().lastSelectedVehicle;
        const auto& entries = catalogue->info;
        const auto found = std::find_if(entries.begin(), entries.end(), [last](const TruckInfo& e) {
            return e.vehicleType == last;
        });
        if (found != entries.end())
            selectedVehicleIndex = static_cast<int>(found - entries.begin());
    }
    RefreshSelectedTruck();
    // The fade and the video finish later, when this object may be gone. The callbacks therefore
    // hold a reference they can test, not a bare `this`.
    platform::Ref<StoreController> self = this;
    ScreenFader::Execute(ScreenFader::Action::fadeIn, [self] {
        if (!self) return;
        AdController::ShowIncentivized({*self, [self] {
                                            // The reward goes to the profile even if the store has
                                            // closed meanwhile; only the redraw needs the store.
                                            RewardedVideoCash::AddToProfile();
                                            if (self) self->RefreshSelectedTruck();
                                        }});
    });
}

// A missing catalogue counts as an empty one, which lets the range checks of the callers cover
// both cases.
int StoreController::EntryCount() const {
    const ListOfTruckInfo* catalogue = ListOfTruckInfo::Instance.Get();
    return catalogue ? static_cast<int>(catalogue->info.size()) : 0;
}

// Once the index passes the check the catalogue must exist, since without one the count is 0 and
// no index fits. The result points into the catalogue's own list, so it is for immediate use and
// not for keeping.
const TruckInfo* StoreController::SelectedEntry() const {
    if (selectedVehicleIndex < 0 || selectedVehicleIndex >= EntryCount()) return nullptr;
    return &ListOfTruckInfo::Instance->info[static_cast<std::size_t>(selectedVehicleIndex)];
}

// Ties a scene model to a vehicle by name, ignoring case: the type's enum name may stand anywhere
// in the object's name. One type's name must therefore not be contained in another's, or the
// models of both would show together.
bool StoreController::IsModelOf(std::string_view objectName, VehicleType vehicleType) {
    return Lower(objectName).find(Lower(EnumName(vehicleType))) != std::string::npos;
}

// Brings the whole screen in line with the index and the profile, so it is to be called after
// either changes. The balance is written before the entry is looked up, so it stays right even
// with an empty catalogue.
void StoreController::RefreshSelectedTruck() {
    const UserProfile& profile = UserProfile::GetInstance();
    SetText(textAvailableCache, platform::CultureFormat::Current().Money(profile.availableCache));
    const TruckInfo* entry = SelectedEntry();
    if (!entry) return;
    selectedVehicleType_ = entry->vehicleType;
    // Sets each model on or off, so the truck shown before disappears without having to be
    // remembered.
    for (const auto& model : listOfTrucks) {
        if (model) model->SetActive(IsModelOf(model->name, entry->vehicleType));
    }
    SetText(textTruckName, entry->name);
    SetText(
        textTruckPrice,
        "<color=#FFFF00>" + platform::CultureFormat::Current().Money(entry->price) + "</color>");
    // Undoes any turn of the camera pivot, so each truck is first seen from the same angle.
    if (pivotCamera) pivotCamera->transform.localRotation = platform::QuatIdentity();
    // Ownership shows exactly one of the two buttons, Select or Buy.
    const bool owned = profile.OwnsTruck(entry->vehicleType);
    ShowButton(buttonSelect, owned);
    ShowButton(buttonBuy, !owned);
    // Both are turned on first, because the previous redraw may have left one off. With three
    // entries, index 0 then turns Previous off, index 1 leaves both on and index 2 turns Next off.
    SetInteractable(buttonPrevious, true);
    SetInteractable(buttonNext, true);
    if (selectedVehicleIndex == 0) {
        SetInteractable(buttonPrevious, false);
    } else if (selectedVehicleIndex == EntryCount() - 1) {
        SetInteractable(buttonNext, false);
    }
}

VehicleType StoreController::GetSelectedVehicleType() { return selectedVehicleType_; }

// Stops at the ends instead of wrapping: with three entries, a step of +1 from index 2 gives 3 and
// is dropped without a redraw.
void StoreController::Browse(int step) {
    const int next = selectedVehicleIndex + step;
    if (next < 0 || next >= EntryCount()) return;
    selectedVehicleIndex = next;
    RefreshSelectedTruck();
}

void StoreController::OnButtonPreviousClicked() { Browse(-1); }

void StoreController::OnButtonNextClicked() { Browse(+1); }

void StoreController::OnButtonBuyClicked() {
    const TruckInfo* entry = SelectedEntry();
    UserProfile& profile = UserProfile::GetInstance();
    // A balance equal to the price is enough: 5000 buys a truck priced 5000 and leaves 0.
    if (entry && profile.availableCache >= entry->price) {
        profile.AddOwnedTruck(entry->vehicleType);
        profile.availableCache -= entry->price;
        // Saved after both changes, so the stored profile holds the truck and the payment
        // together.
        UserProfile::Save();
        // The truck is now owned, so this redraw replaces Buy with Select.
        RefreshSelectedTruck();
    }
    SetText(textAvailableCache, "$" + std::to_string(profile.availableCache));
}

void StoreController::OnButtonSelectClicked() {
    const TruckInfo* entry = SelectedEntry();
    if (!entry) return;
    // Start looks for this value the next time the store opens. It is saved before the scene
    // changes.
    UserProfile::GetInstance().lastSelectedVehicle = entry->vehicleType;
    UserProfile::Save();
    LoadScene::OpenScene(Constants::SCENE_WORK_SHOP, false);
}

// A stored address takes precedence over the built-in one, here and for the gift page.
void StoreController::OnButtonMoreInfoClicked() {
    OpenPage(KEY_DEALERSHIP_PAGE, Constants::VARADELL_TRUCK_SITE);
}

void StoreController::OnButtonGiftClicked() { OpenPage(KEY_GIFT_PAGE, DEFAULT_GIFT_PAGE); }

// Writes only when its toggle is turned on. The one being turned off stores nothing, so the order
// in which the two report a switch does not matter.
void StoreController::OnToggleSteeringWheelValueChange(platform::Ref<platform::Toggle> sender) {
    if (sender && sender->isOn)
        platform::Prefs::SetInt(Constants::KEY_CONTROL_TYPE,
                                Constants::CONTROL_TYPE_STEERING_WHEEL);
}

void StoreController::OnToggleAccelerometerValueChange(platform::Ref<platform::Toggle> sender) {
    if (sender && sender->isOn)
        platform::Prefs::SetInt(Constants::KEY_CONTROL_TYPE, Constants::CONTROL_TYPE_ACCELEROMETER);
}

// The strings are the names reflection knows these members by. They do not follow a rename in the
// C++ code, so data or callers using a name depend on the string staying the same.
LONGHAUL_REGISTER_TYPE(StoreController) {
    type.Base<platform::Behaviour>()
        .Field("textTruckName", &StoreController::textTruckName)
        .Field("textTruckPrice", &StoreController::textTruckPrice)
        .Field("textAvailableCache", &StoreController::textAvailableCache)
        .Field("buttonBuy", &StoreController::buttonBuy)
        .Field("buttonSelect", &StoreController::buttonSelect)
        .Field("buttonNext", &StoreController::buttonNext)
        .Field("buttonPrevious", &StoreController::buttonPrevious)
        .Field("pivotCamera", &StoreController::pivotCamera)
        .Field("toggleSteeringWheels", &StoreController::toggleSteeringWheels)
        .Field("toggleAccelerometer", &StoreController::toggleAccelerometer)
        .Static("Instance", &StoreController::Instance)
        .Field("selectedVehicleIndex", &StoreController::selectedVehicleIndex)
        .Field("listOfTrucks", &StoreController::listOfTrucks)
        .StaticOperation("GetSelectedVehicleType", &StoreController::GetSelectedVehicleType)
        .Operation("RefreshSelectedTruck", &StoreController::RefreshSelectedTruck)
        .Operation("OnButtonPreviousClicked", &StoreController::OnButtonPreviousClicked)
        .Operation("OnButtonNextClicked", &StoreController::OnButtonNextClicked)
        .Operation("OnButtonBuyClicked", &StoreController::OnButtonBuyClicked)
        .Operation("OnButtonSelectClicked", &StoreController::OnButtonSelectClicked)
        .Operation("OnButtonMoreInfoClicked", &StoreController::OnButtonMoreInfoClicked)
        .Operation("OnButtonGiftClicked", &StoreController::OnButtonGiftClicked)
        .Operation("OnToggleSteeringWheelValueChange",
                   &StoreController::OnToggleSteeringWheelValueChange)
        .Operation("OnToggleAccelerometerValueChange",
                   &StoreController::OnToggleAccelerometerValueChange);
}

}  // namespace game

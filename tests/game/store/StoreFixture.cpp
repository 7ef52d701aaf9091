// Building the small store scene and stepping it.
#include "StoreFixture.h"

#include "game/core/Constants.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/ui/GameBoot.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/SystemBrowser.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"
#include "platform/ui/ToggleGroup.h"

namespace game::test {

using platform::SceneObject;

// Stages a store scene over an in-memory settings store and steps it by hand. The constructor
// points process-wide services such as culture, language and the browser launcher at test values,
// and the destructor runs while the members they use are still alive. SetUp boots the whole-run
// objects, which OpenStore relies on when it hands over the catalogue. Catalogue must therefore be
// called before OpenStore to have an effect on that scene.
const std::vector<TruckInfo> StoreFixture::kTrucks = {
    {"Pelkan City", VehicleType::pelkan, 5000},
    {"Brunex Tanker", VehicleType::brunex, 12000},
    {"Quillan Timber", VehicleType::quillan, 20000},
};

StoreFixture::StoreFixture() {
    runtime.SetSettings(&store);
    platform::Time::SetTimeScale(Constants::DEFAUL_TIME_SCALE);
    platform::CultureFormat::SetCultureOverride("en-US");
    LocalizationManager::SetLanguageOverride("en");
    UserProfile::ResetForTests();
    platform::Log::Clear();
    // The lambda holds this fixture's address, so the destructor has to install another launcher
    // before the fixture goes away.
    platform::SystemBrowser::SetLauncher([this](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
}

StoreFixture::~StoreFixture() {
    // The scene changes before the members are destroyed, so objects leaving the old scene still
    // find the runtime and the settings store.
    runtime.NewScene("Empty");
    platform::SystemBrowser::SetLauncher(&platform::SystemBrowser::LogInstead);
    UserProfile::ResetForTests();
    platform::CultureFormat::SetCultureOverride("");
    LocalizationManager::SetLanguageOverride("");
}

void StoreFixture::SetUp() {
    GameBoot::EnsureWholeRunObjects(runtime);
    // OpenStore dereferences this instance. A fatal failure here makes the test framework skip the
    // test body.
    ASSERT_TRUE(ListOfTruckInfo::Instance);
    // Enough for the Pelkan at 5000, leaving 3000, but not for the Brunex at 12000.
    UserProfile::GetInstance().availableCache = 8000;
}

void StoreFixture::Catalogue(std::vector<TruckInfo> entries) { entries_ = std::move(entries); }

StoreController& StoreFixture::OpenStore() {
    // Copied rather than moved, so a test can open the store several times with the same
    // catalogue.
    ListOfTruckInfo::Instance->info = entries_;
    runtime.NewScene(std::string(Constants::SCENE_TRUCK_STORE));
    auto text = [&](const char* name) -> platform::Text* {
        return &runtime.CreateObject(name).AddComponent<platform::Text>();
    };
    auto button = [&](const char* name) -> platform::Button* {
        return &runtime.CreateObject(name).AddComponent<platform::Button>();
    };
    SceneObject& controls = runtime.CreateObject("Controls");
    auto& group = controls.AddComponent<platform::ToggleGroup>();
    auto toggle = [&](const char* name) -> platform::Toggle* {
        auto& t = runtime.CreateObject(name, &controls).AddComponent<platform::Toggle>();
        t.group = &group;
        return &t;
    };
    SceneObject& pivot = runtime.CreateObject("Pivot");
    // Assigning the whole list drops the pointers into the previous scene. The order follows
    // kTrucks, so Model(1) is the Brunex.
    models = {&runtime.CreateObject("Showroom_PELKAN", &pivot),
              &runtime.CreateObject("brunexDisplay", &pivot),
              &runtime.CreateObject("QuillanOnStand", &pivot)};

    auto& c = runtime.CreateObject("StoreController").AddComponent<StoreController>();
    c.textTruckName = text("Name");
    c.textTruckPrice = text("Price");
    c.textAvailableCache = text("Cash");
    c.buttonBuy = button("Buy");
    c.buttonSelect = button("Select");
    c.buttonNext = button("Next");
    c.buttonPrevious = button("Previous");
    c.pivotCamera = &pivot;
    c.toggleSteeringWheels = toggle("Wheel");
    c.toggleAccelerometer = toggle("Tilt");
    for (SceneObject* model : models) c.listOfTrucks.emplace_back(model);
    controller = &c;
    // The controller starts in this frame, so every reference above must be set by now.
    Frames(1);
    return c;
}

void StoreFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Tick(1.0 / 60.0);
}

UserProfile StoreFixture::StoredProfile() const {
    UserProfile stored;
    // Reads the saved text, not the live profile, so a change that was never saved does not show.
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    stored.ReadMembers(
        platform::Json::parse(store.GetString(UserProfile::USER_PROFILE_KEY), nullptr, false));
    return stored;
}

std::string StoreFixture::Label(const platform::Ref<platform::Text>& text) const {
    return text ? text->text : "(no label)";
}

bool StoreFixture::Shown(const platform::Ref<platform::Button>& button) const {
    return button && button->Owner().ActiveInHierarchy();
}

}  // namespace game::test

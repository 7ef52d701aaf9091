// The demo's presses in the store and the workshop, one per pause; see the header for the plan.
#include "AutoDriveDemoMenus.h"

#include "game/core/EnumNames.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/core/UserProfile.h"
#include "game/store/StoreController.h"
#include "game/workshop/PanelSelectMission.h"
#include "game/workshop/WorkshopController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

// Plays the store and the workshop with at most one button press per pause. Update picks the
// enabled screen, the store before the workshop, and hands the turn to PlayStore or PlayWorkshop.
// Neither keeps a plan: both work out their goal afresh from the catalogue and the player's
// profile, then make the one press that brings it closer, so a change in cash or last job changes
// the next decision by itself. leaving_ blocks further presses once one is meant to leave the
// screen. Both halves ask AffordableNextTruck, so they agree on when there is a truck to buy.
int AutoDriveDemoMenus::AffordableNextTruck(const std::vector<TruckInfo>& catalogue,
                                            const UserProfile& profile) {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (profile.OwnsTruck(catalogue[i].vehicleType)) continue;
        // The search ends at the first unowned truck, affordable or not. With truck 0 owned, truck
        // 1 at 800 and truck 2 at 300, a cash of 500 gives -1, so trucks are bought in catalogue
        // order.
        return profile.availableCache >= catalogue[i].price ? static_cast<int>(i) : -1;
    }
    return -1;
}

int AutoDriveDemoMenus::StoreTarget(const std::vector<TruckInfo>& catalogue,
                                    const UserProfile& profile) {
    if (const int next = AffordableNextTruck(catalogue, profile); next >= 0) return next;
    // Counting down finds the highest owned index. The test comes before the decrement, so the
    // body runs for index 0 but not for a wrapped one.
    for (std::size_t i = catalogue.size(); i-- > 0;) {
        if (profile.OwnsTruck(catalogue[i].vehicleType)) return static_cast<int>(i);
    }
    return -1;
}

int AutoDriveDemoMenus::NextJobIndex(const PanelSelectMission& panel, const UserProfile& profile) {
    const std::size_t count = panel.listOfMissions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With four jobs and the last one driven at index 3, (3 + 1) % 4 gives 0.
        if (panel.listOfMissions[i].missionId == profile.lastMissionId)
            return static_cast<int>((i + 1) % count);
    }
    return 0;
}

void AutoDriveDemoMenus::Update() {
    StoreController* store = StoreController::Instance.Get();
    WorkshopController* workshop = WorkshopController::Instance.Get();
    if (store && !store->IsActiveAndEnabled()) store = nullptr;
    if (workshop && !workshop->IsActiveAndEnabled()) workshop = nullptr;
    platform::Behaviour* screen = store ? static_cast<platform::Behaviour*>(store) : workshop;
    if (!screen) return;
    const double now = platform::Time::GameTime();
    if (screen != screen_.Get()) {
        // A new screen gets a full pause before its first press, and the leaving_ mark set on the
        // previous screen is dropped.
        screen_ = screen;
        leaving_ = false;
        nextPress_ = now + pressSeconds;
        return;
    }
    if (leaving_ || now < nextPress_) return;
    // The next turn is set before playing, so one that finds nothing to press still costs a full
    // pause.
    nextPress_ = now + pressSeconds;
    if (store) return PlayStore(*store);
    PlayWorkshop(*workshop);
}

void AutoDriveDemoMenus::PlayStore(StoreController& store) {
    const ListOfTruckInfo* catalogue = ListOfTruckInfo::Instance.Get();
    if (!catalogue) return;
    UserProfile& profile = UserProfile::GetInstance();
    const int target = StoreTarget(catalogue->info, profile);
    if (target < 0) {
        // Logged once, not on each turn; the flag clears when a target turns up again.
        if (!stuckLogged_)
            platform::Log::Warning("demo: no truck owned and none affordable with cash ",
                                   profile.availableCache);
        stuckLogged_ = true;
        return;
    }
    stuckLogged_ = false;
    if (store.selectedVehicleIndex < target) return store.OnButtonNextClicked();
    if (store.selectedVehicleIndex > target) return store.OnButtonPreviousClicked();
    const TruckInfo& truck = catalogue->info[static_cast<std::size_t>(target)];
    if (!profile.OwnsTruck(truck.vehicleType)) {
        store.OnButtonBuyClicked();
        // Ownership is read again because the profile tells whether the press bought the truck.
        // leaving_ stays false either way, so the next turn picks a new target.
        if (profile.OwnsTruck(truck.vehicleType)) {
            ++trucksBought;
            platform::Log::Info("demo: bought the ", truck.name, ", cash ", profile.availableCache);
        }
        return;
    }
    leaving_ = true;
    store.OnButtonSelectClicked();
}

void AutoDriveDemoMenus::PlayWorkshop(WorkshopController& workshop) {
    const ListOfTruckInfo* catalogue = ListOfTruckInfo::Instance.Get();
    const UserProfile& profile = UserProfile::GetInstance();
    // Without a catalogue nothing counts as affordable, and the jobs go on.
    const bool canBuy = catalogue && AffordableNextTruck(catalogue->info, profile) >= 0;
    if (canBuy || !workshop.IsCustomizable(workshop.selectedTruck)) {
        leaving_ = true;
        return workshop.OnButtonBackClicked();
    }
    platform::SceneObject* panelObject = workshop.panelSelectMission.Get();
    if (!panelObject) return;
    // Opening the panel takes a turn of its own; later turns step to the wanted job, and the last
    // one selects it.
    if (!panelObject->ActiveInHierarchy()) return workshop.OnButtonDriveClicked();
    auto* panel = panelObject->GetComponent<PanelSelectMission>();
    if (!panel || panel->listOfMissions.empty()) return;
    if (panel->indexOfMission != NextJobIndex(*panel, profile)) return panel->OnButtonNextClicked();
    platform::Log::Info("demo: the ", EnumName(profile.lastSelectedVehicle), " takes ",
                        panel->mission.missionId);
    leaving_ = true;
    panel->OnButtoSelectMissionClicked();
}

LONGHAUL_REGISTER_TYPE(AutoDriveDemoMenus) {
    type.Base<platform::Behaviour>()
        .Field("pressSeconds", &AutoDriveDemoMenus::pressSeconds)
        .Field("trucksBought", &AutoDriveDemoMenus::trucksBought);
}

}  // namespace game

// The demo's way through the store and the workshop, pressing their buttons as a player would:
// it buys the next truck of the catalogue once the cash covers it, and otherwise drives the job
// after the one it last drove, chosen from the workshop's job list.
#pragma once

#include <vector>

#include "game/core/TruckInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class PanelSelectMission;
class StoreController;
class UserProfile;
class WorkshopController;

class AutoDriveDemoMenus : public platform::Behaviour {
public:
    // Game seconds between two presses, so that a watcher can follow the round.
    float pressSeconds = 0.8f;
    int trucksBought = 0;

    void Update() override;

    // The catalogue index of the first truck not owned yet when the cash covers its price;
    // -1 when there is none.
    static int AffordableNextTruck(const std::vector<TruckInfo>& catalogue,
                                   const UserProfile& profile);
    // The catalogue index the store should show: the affordable next truck, else the latest
    // owned one (the truck just bought is driven); -1 when the player owns nothing and can buy
    // nothing.
    static int StoreTarget(const std::vector<TruckInfo>& catalogue, const UserProfile& profile);
    // The job after the one last driven, round past the end; 0 when it is not in the list.
    static int NextJobIndex(const PanelSelectMission& panel, const UserProfile& profile);

private:
    void PlayStore(StoreController& store);
    void PlayWorkshop(WorkshopController& workshop);

    // The store or workshop controller being played; a new one starts with a pause.
    platform::Ref<platform::Behaviour> screen_;
    // A press left the screen: nothing more is pressed until the next one.
    bool leaving_ = false;
    double nextPress_ = 0;
    bool stuckLogged_ = false;
};

}  // namespace game

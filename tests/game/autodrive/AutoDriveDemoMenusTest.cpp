// The demo's choices in the store and the workshop: which truck it goes for and which job it
// takes next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autodrive/AutoDriveDemoMenus.h"
#include "game/core/UserProfile.h"
#include "game/workshop/PanelSelectMission.h"

namespace game::test {
namespace {

// Checks two static functions of AutoDriveDemoMenus on data built by hand, with no scene or
// runtime loaded. The first test passes this price list and a profile made up for each row to both
// the affordable-truck and the target lookup; the second passes a filled job panel to the next-job
// lookup. The results are indices into the list passed in, so reordering the entries here changes
// what the rows must expect.
const std::vector<TruckInfo> kCatalogue = {{"Pelkan", VehicleType::pelkan, 5000},
                                           {"Brunex", VehicleType::brunex, 12000},
                                           {"Quillan", VehicleType::quillan, 20000}};

TEST(AutoDriveDemoMenus, GoesForTheFirstTruckNotOwnedOnceAffordableElseTheLatestOwned) {
    struct Case {
        const char* name;
        std::vector<VehicleType> owned;
        VehicleType selected;
        int cash;
        int affordable;  // -1: none
        int target;      // -1: nothing to do
    };
    // clang-format off
    const Case cases[] = {
        {"new player with the starting cash", {}, VehicleType::none, 6000, 0, 0},
        {"new player short of the first price", {}, VehicleType::none, 4999, -1, -1},
        {"exactly the next price", {VehicleType::pelkan}, VehicleType::pelkan, 12000, 1, 1},
        {"saving up: drives what it has", {VehicleType::pelkan}, VehicleType::pelkan, 11999, -1, 0},
        // The catalogue's order decides, not the cheapest price left.
        {"a later truck owned first", {VehicleType::brunex}, VehicleType::brunex, 5000, 0, 0},
        // The truck just bought is driven, whatever the selection was.
        {"several owned: the latest", {VehicleType::pelkan, VehicleType::brunex},
         VehicleType::pelkan, 0, -1, 1},
        {"everything owned", {VehicleType::pelkan, VehicleType::brunex, VehicleType::quillan},
         VehicleType::brunex, 99999, -1, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each row, so trucks added for one row do not count as owned in the
        // next.
        UserProfile profile;
        for (VehicleType truck : c.owned) profile.AddOwnedTruck(truck);
        profile.lastSelectedVehicle = c.selected;
        profile.availableCache = c.cash;
        // With the pelkan owned and 11999 in cash, the brunex at 12000 is the first one missing
        // but out of reach, so this gives -1 and the target falls back to index 0, the pelkan.
        EXPECT_EQ(AutoDriveDemoMenus::AffordableNextTruck(kCatalogue, profile), c.affordable);
        EXPECT_EQ(AutoDriveDemoMenus::StoreTarget(kCatalogue, profile), c.target);
    }
}

TEST(AutoDriveDemoMenus, TakesTheJobAfterTheOneLastDrivenRoundPastTheEnd) {
    PanelSelectMission panel;
    for (const char* id : {"A", "B", "C"}) panel.listOfMissions.push_back({.missionId = id});
    struct Case {
        const char* lastDriven;
        int next;
    };
    // C is the last of three, so the job after it is index 0 again; GONE matches no entry and also
    // expects the first job.
    for (const Case& c : {Case{"A", 1}, Case{"B", 2}, Case{"C", 0}, Case{"", 0}, Case{"GONE", 0}}) {
        SCOPED_TRACE(c.lastDriven);
        UserProfile profile;
        profile.lastMissionId = c.lastDriven;
        EXPECT_EQ(AutoDriveDemoMenus::NextJobIndex(panel, profile), c.next);
    }
}

}  // namespace
}  // namespace game::test

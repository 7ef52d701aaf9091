// The one persisted player profile: cash, last selected truck, last chosen job and the
// owned trucks, loaded from the settings store on first use and saved as one JSON record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VehicleType.h"
#include "platform/core/Json.h"

namespace game {

class UserProfile {
public:
    static constexpr std::string_view USER_PROFILE_KEY = "USER_PROFILE_KEY";
    // Where a stored record that cannot be read in full is kept, so the next save does not
    // erase it.
    static constexpr std::string_view USER_PROFILE_CORRUPT_KEY = "USER_PROFILE_KEY_CORRUPT";

    // The stored record's members, in this order.
    bool userProfileInitialized = false;
    VehicleType lastSelectedVehicle = VehicleType::none;
    std::vector<VehicleType> listOfUnlockedTrucks = std::vector<VehicleType>(5, VehicleType::none);
    std::string lastMissionId;
    std::int32_t availableCache = 0;

    // The loaded profile; none until the first GetInstance of the process.
    static std::optional<UserProfile> userProfile;

    static UserProfile& GetInstance();
    // Writes the loaded profile (loading it first if need be) under USER_PROFILE_KEY.
    static void Save();
    // Replaces the loaded profile with the stored record; never writes the record back.
    static void Load();
    // Forgets the loaded profile so that the next GetInstance loads again.
    static void ResetForTests();

    bool OwnsTruck(VehicleType vehicleType) const;
    // Records the truck as owned without saving; none and dornick are never owned.
    void AddOwnedTruck(VehicleType vehicleType);

    platform::Json ToJson() const;
    // Copies the members found in `record`; a member of the wrong type is logged and keeps
    // its current value, an unreadable owned-truck entry is logged and dropped, unknown
    // members are ignored. False when anything was logged.
    bool ReadMembers(const platform::Json& record);
};

}  // namespace game

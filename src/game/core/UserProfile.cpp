// Loading, saving and the owned-trucks record of the player profile.
#include "UserProfile.h"

#include <algorithm>
#include <limits>

#include "Constants.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/settings/Prefs.h"

namespace game {
namespace {

using platform::Json;
using platform::Log;

// Keeps the player profile in memory and converts it to and from one JSON text in the settings
// store. GetInstance loads on first use. Load parses the text and passes the object to
// ReadMembers, which runs each member through a converter that yields nothing for a value it
// cannot use, so the field keeps what it had. Changes stay in memory until Save is called. When
// something is unreadable, Load first copies the old text under a second key, because the next
// Save overwrites the first. The console codec goes through the same ReadMembers and changes only
// the members it is given.
std::optional<std::int32_t> AsInt32(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        // Checked while still unsigned: 18446744073709551615 read as a signed 64-bit number would
        // become -1 and pass a signed range test.
        if (value.get<std::uint64_t>() > std::uint64_t(kMax)) return std::nullopt;
    } else if (!value.is_number_integer() || value.get<std::int64_t>() < kMin ||
               value.get<std::int64_t>() > kMax) {
        // Reached for text, null, fractions such as 2.5 and numbers out of range. The type test
        // stands first because get throws on a value that is not a number.
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// Only enumerators count: a record naming no vehicle type keeps the default.
std::optional<VehicleType> AsVehicleType(const Json& value) {
    auto number = AsInt32(value);
    // An empty name means the number is no enumerator, so 9 and -1 fail while 7 (dornick) and 8
    // (none) pass. The range check comes before the cast, since 4294967296 cut to 32 bits would
    // read as 0, pelkan.
    if (!number || EnumName(static_cast<VehicleType>(*number)).empty()) return std::nullopt;
    return static_cast<VehicleType>(*number);
}

// One unreadable entry must not cost the player the trucks listed beside it: only that entry
// is dropped, and `clean` turns false.
std::optional<std::vector<VehicleType>> AsVehicleList(const Json& value, bool& clean) {
    if (!value.is_array()) return std::nullopt;
    std::vector<VehicleType> list;
    // [0, 42, 3] gives pelkan and marvik with clean false. Entries of 8 are kept, since none marks
    // a free place in the list.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (auto type = AsVehicleType(value[i])) {
            list.push_back(*type);
        } else {
            clean = false;
            Log::Warning("player profile: entry ", i, " of 'listOfUnlockedTrucks' (",
                         value[i].dump(-1, ' ', false, Json::error_handler_t::replace),
                         ") is not a vehicle type (0 to 8); dropped");
        }
    }
    return list;
}

// Reads member `name` into `field` when present and readable; logs and returns false when
// it is present but unreadable.
template <typename T, typename Convert>
bool ReadMember(const Json& record, const char* name, const char* expected, T& field,
                Convert convert) {
    auto it = record.find(name);
    // A missing member is no error: a record holding only availableCache changes that one field
    // and still returns true.
    if (it == record.end()) return true;
    // This tests whether a value was converted, not the value itself, so false and 0 are stored
    // too.
    if (auto value = convert(*it)) {
        field = std::move(*value);
        return true;
    }
    Log::Warning("player profile: member '", name, "' is not ", expected, "; ignored");
    return false;
}

}  // namespace

std::optional<UserProfile> UserProfile::userProfile;

UserProfile& UserProfile::GetInstance() {
    // Load fills userProfile even when nothing is stored, so the dereference below always has a
    // profile.
    if (!userProfile) Load();
    return *userProfile;
}

void UserProfile::Save() {
    // Replacement characters keep a save from failing on a job id that is not UTF-8.
    std::string text = GetInstance().ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    platform::Prefs::SetString(USER_PROFILE_KEY, text);
}

void UserProfile::Load() {
    std::string text = platform::Prefs::GetString(USER_PROFILE_KEY);
    // The old profile is destroyed here, so unsaved changes are lost and members missing from the
    // record take their declared defaults, not their earlier values.
    UserProfile& profile = userProfile.emplace();
    if (!text.empty()) {
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object, so it takes the same branch as valid JSON of another kind, such as [].
        Json record = Json::parse(text, nullptr, false);
        if (!record.is_object()) {
            Log::Warning(
                "player profile: the stored record is not a JSON object; starting a new "
                "profile and keeping the old text under ",
                USER_PROFILE_CORRUPT_KEY);
            platform::Prefs::SetString(USER_PROFILE_CORRUPT_KEY, text);
        } else if (!profile.ReadMembers(record)) {
            // The next save drops what could not be read; the player's text stays recoverable.
            Log::Warning("player profile: keeping the stored text under ",
                         USER_PROFILE_CORRUPT_KEY);
            platform::Prefs::SetString(USER_PROFILE_CORRUPT_KEY, text);
        }
    }
    // The flag makes the starting cash a single grant: a saved profile that has spent down to 0
    // stays at 0, while one without the flag has its cash replaced.
    if (!profile.userProfileInitialized) {
        profile.userProfileInitialized = true;
        profile.availableCache = Constants::INITIAL_AVAILABLE_CASH;
    }
    // Kept apart from the first-run step because an initialised record can also hold 8 (none)
    // here.
    if (profile.lastSelectedVehicle == VehicleType::none)
        profile.lastSelectedVehicle = VehicleType::dornick;
}

void UserProfile::ResetForTests() { userProfile.reset(); }

bool UserProfile::OwnsTruck(VehicleType vehicleType) const {
    return std::ranges::find(listOfUnlockedTrucks, vehicleType) != listOfUnlockedTrucks.end();
}

void UserProfile::AddOwnedTruck(VehicleType vehicleType) {
    // none must be turned away because it stands for a free place in the list.
    if (vehicleType == VehicleType::none || vehicleType == VehicleType::dornick ||
        OwnsTruck(vehicleType)) {
        return;
    }
    // Free places are filled before the list grows: pelkan followed by four none, plus marvik,
    // becomes pelkan, marvik and three none. A sixth truck is appended.
    auto freePlace = std::ranges::find(listOfUnlockedTrucks, VehicleType::none);
    if (freePlace != listOfUnlockedTrucks.end()) {
        *freePlace = vehicleType;
    } else {
        listOfUnlockedTrucks.push_back(vehicleType);
    }
}

Json UserProfile::ToJson() const {
    Json trucks = Json::array();
    for (VehicleType t : listOfUnlockedTrucks) trucks.push_back(static_cast<std::int32_t>(t));
    // A braced list of pairs that each start with text becomes a JSON object, not an array.
    return Json{{"userProfileInitialized", userProfileInitialized},
                {"lastSelectedVehicle", static_cast<std::int32_t>(lastSelectedVehicle)},
                {"listOfUnlockedTrucks", std::move(trucks)},
                {"lastMissionId", lastMissionId},
                {"availableCache", availableCache}};
}

bool UserProfile::ReadMembers(const Json& record) {
    // find comes back empty-handed on a non-object, so without this test an array would pass as a
    // record with every member missing.
    if (!record.is_object()) return false;
    // Every member is read, even after a bad one.
    bool clean = ReadMember(
        record, "userProfileInitialized", "true or false", userProfileInitialized,
        [](const Json& v) { return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt; });
    // The call stands left of && so that it runs even when clean is already false.
    clean = ReadMember(record, "lastSelectedVehicle", "a vehicle type (0 to 8)",
                       lastSelectedVehicle, AsVehicleType) &&
            clean;
    // A list with dropped entries still converts, so ReadMember returns true for it; this flag
    // carries the loss into the result.
    bool entriesClean = true;
    clean = ReadMember(record, "listOfUnlockedTrucks", "an array", listOfUnlockedTrucks,
                       [&entriesClean](const Json& v) { return AsVehicleList(v, entriesClean); }) &&
            clean;
    clean =
        ReadMember(record, "lastMissionId", "a string", lastMissionId,
                   [](const Json& v) {
                       return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
                   }) &&
        clean;
    clean =
        ReadMember(record, "availableCache", "a 32-bit whole number", availableCache, AsInt32) &&
        clean;
    return clean && entriesClean;
}

}  // namespace game

namespace platform {

// The console reads the loaded profile as its record and writes members into it.
template <>
struct FieldCodec<std::optional<game::UserProfile>> {
    static Json ToJson(const std::optional<game::UserProfile>& profile) {
        // Reading before the first load gives null and does not start a load.
        return profile ? profile->ToJson() : Json(nullptr);
    }
    static bool FromJson(std::optional<game::UserProfile>&, const Json& j, FieldContext& ctx) {
        if (!j.is_object()) {
            ctx.error = "expected an object of UserProfile members";
            return false;
        }
        // Writes go to the shared profile, loading it first if needed. An unreadable member is
        // only logged, and the write still reports success.
        game::UserProfile::GetInstance().ReadMembers(j);
        return true;
    }
};

}  // namespace platform

namespace game {

LONGHAUL_REGISTER_RECORD(UserProfile) {
    type.Field("userProfileInitialized", &UserProfile::userProfileInitialized)
        .Field("lastSelectedVehicle", &UserProfile::lastSelectedVehicle)
        .Field("listOfUnlockedTrucks", &UserProfile::listOfUnlockedTrucks)
        .Field("lastMissionId", &UserProfile::lastMissionId)
        .Field("availableCache", &UserProfile::availableCache)
        .Static("userProfile", &UserProfile::userProfile)
        .StaticOperation("GetInstance", &UserProfile::GetInstance)
        .StaticOperation("Save", &UserProfile::Save)
        .StaticOperation("Load", &UserProfile::Load)
        .Operation("OwnsTruck", &UserProfile::OwnsTruck)
        .Operation("AddOwnedTruck", &UserProfile::AddOwnedTruck);
}

}  // namespace game

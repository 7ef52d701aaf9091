// The player profile: first run, the stored record byte for byte, tolerant reading, the
// corrupt-record backup and the owned-trucks record.
#include <gtest/gtest.h>

#include <random>

#include "game/core/UserProfile.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace game {
namespace {

using platform::Json;

// Compared as text, so member order and spacing count as well as values. 7 is dornick, the vehicle
// selected at the start, and 8 is none, which marks a free place in the list of five.
constexpr const char* kNewPlayerRecord =
    R"({"userProfileInitialized":true,"lastSelectedVehicle":7,"listOfUnlockedTrucks":[8,8,8,8,8],)"
    R"("lastMissionId":"","availableCache":6000})";

// The stored text of an initialised profile with these members and no job chosen.
std::string Record(int selected, const char* trucks, int cash) {
    // The truck list is pasted in as raw JSON, so a test can pass entries that no VehicleType
    // could hold, such as "[0,3,9]".
    return R"({"userProfileInitialized":true,"lastSelectedVehicle":)" + std::to_string(selected) +
           R"(,"listOfUnlockedTrucks":)" + trucks + R"(,"lastMissionId":"","availableCache":)" +
           std::to_string(cash) + "}";
}

// The loaded profile is a process-wide singleton, while the store belongs to one test. The profile
// is therefore dropped before and after each test, or one test would see what another left in
// memory.
class UserProfileTest : public ::testing::Test {
protected:
    // The store has to be installed before the first GetInstance, since that call loads the
    // profile from it.
    void SetUp() override {
        runtime.SetSettings(&store);
        UserProfile::ResetForTests();
        platform::Log::Clear();
    }
    void TearDown() override { UserProfile::ResetForTests(); }

    // The profile a fresh process would load from `record`.
    UserProfile& LoadFrom(std::string_view record) {
        // The order matters: the text goes into the store first, then the profile in memory is
        // dropped, and only then does GetInstance read again. Without the reset it would return
        // the profile already loaded.
        store.SetString(UserProfile::USER_PROFILE_KEY, record);
        UserProfile::ResetForTests();
        return UserProfile::GetInstance();
    }

    platform::Runtime runtime;
    platform::MemorySettingsStore store;
};

// Loading without a record builds the new player in memory only. The key appears in the store with
// the first Save, so merely asking for the profile leaves no trace.
TEST_F(UserProfileTest, FirstRunIsANewPlayerAndWritesNothingUntilSaved) {
    UserProfile& profile = UserProfile::GetInstance();
    EXPECT_TRUE(profile.userProfileInitialized);
    EXPECT_EQ(profile.availableCache, 6000);
    EXPECT_EQ(profile.lastSelectedVehicle, VehicleType::dornick);
    EXPECT_EQ(profile.lastMissionId, "");
    EXPECT_EQ(profile.listOfUnlockedTrucks, std::vector<VehicleType>(5, VehicleType::none));
    EXPECT_FALSE(store.HasKey(UserProfile::USER_PROFILE_KEY));

    UserProfile::Save();
    EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), kNewPlayerRecord);
}

// The two purchases take the first free places, turning [8,8,8,8,8] into [2,0,8,8,8]. The quotes
// in the job id check escaping, and the negative cash checks that a debt is not clamped to 0.
TEST_F(UserProfileTest, SaveWritesTheWholeRecordAndLoadReadsItBack) {
    UserProfile& profile = UserProfile::GetInstance();
    profile.lastSelectedVehicle = VehicleType::quillan;
    profile.AddOwnedTruck(VehicleType::quillan);
    profile.AddOwnedTruck(VehicleType::pelkan);
    profile.lastMissionId = "M_07 \"night\"";
    profile.availableCache = -15;
    UserProfile::Save();
    const std::string stored = store.GetString(UserProfile::USER_PROFILE_KEY);
    EXPECT_EQ(stored, R"({"userProfileInitialized":true,"lastSelectedVehicle":2,)"
                      R"("listOfUnlockedTrucks":[2,0,8,8,8],"lastMissionId":"M_07 \"night\"",)"
                      R"("availableCache":-15})");

    // Forces a real load from the store; otherwise the comparison would only see the object that
    // was just saved.
    UserProfile::ResetForTests();
    EXPECT_EQ(UserProfile::GetInstance().ToJson().dump(), stored);
}

// The store now says 6000 but the profile in memory keeps 10: a later change to the stored text is
// not picked up while a profile is loaded.
TEST_F(UserProfileTest, LoadedOncePerProcess) {
    UserProfile::GetInstance().availableCache = 10;
    store.SetString(UserProfile::USER_PROFILE_KEY, kNewPlayerRecord);
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 10);
}

TEST_F(UserProfileTest, StoredRecordsLoadWithTheNewPlayerAndNoTruckRules) {
    struct Case {
        const char* stored;
        std::string loaded;  // the record the loaded profile would save
    };
    // Being initialised decides what a missing member means: without cash an initialised record
    // loads 0, not the 6000 of a new player. A selected vehicle of 8, none, becomes 7, dornick. A
    // stored list of one truck stays that long and is not padded to five.
    const Case cases[] = {
        // Without userProfileInitialized the record is a new player's: cash 6000.
        {R"({"availableCache":100})", kNewPlayerRecord},
        {R"({"userProfileInitialized":true,"availableCache":100})", Record(7, "[8,8,8,8,8]", 100)},
        {R"({"userProfileInitialized":true,"lastSelectedVehicle":8})", Record(7, "[8,8,8,8,8]", 0)},
        // Unknown members are ignored, member order in the text does not matter.
        {R"({"future":[1],"availableCache":-40,"listOfUnlockedTrucks":[3],)"
         R"("userProfileInitialized":true,"lastSelectedVehicle":3})",
         Record(3, "[3]", -40)},
        {"", kNewPlayerRecord},
        {"  {}  ", kNewPlayerRecord},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadFrom(c.stored).ToJson().dump(), c.loaded) << c.stored;
        // Loading leaves the stored text alone even when the profile differs from it, and none of
        // these records counts as corrupt: gaps and unknown members are normal.
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), c.stored) << "load wrote back";
        EXPECT_FALSE(store.HasKey(UserProfile::USER_PROFILE_CORRUPT_KEY)) << c.stored;
    }
}

TEST_F(UserProfileTest, MembersOfTheWrongTypeKeepTheirDefaultsAndAreLogged) {
    struct Case {
        const char* member;  // one member added to an initialised record
        const char* name;
    };
    const std::string defaults = Record(7, "[8,8,8,8,8]", 0);
    // The cash values include the first numbers outside a 32-bit int on both sides. Vehicle 9 is
    // one past none, and 18446744073709551615 would turn into -1 if it were narrowed to a signed
    // integer before the range check.
    const Case cases[] = {
        {R"("availableCache":"100")", "availableCache"},
        {R"("availableCache":1.5)", "availableCache"},
        {R"("availableCache":2147483648)", "availableCache"},
        {R"("availableCache":-2147483649)", "availableCache"},
        {R"("availableCache":1e300)", "availableCache"},
        {R"("availableCache":null)", "availableCache"},
        {R"("lastSelectedVehicle":9)", "lastSelectedVehicle"},
        {R"("lastSelectedVehicle":-1)", "lastSelectedVehicle"},
        {R"("lastSelectedVehicle":"pelkan")", "lastSelectedVehicle"},
        {R"("lastSelectedVehicle":18446744073709551615)", "lastSelectedVehicle"},
        {R"("listOfUnlockedTrucks":{"0":0})", "listOfUnlockedTrucks"},
        {R"("lastMissionId":5)", "lastMissionId"},
        {R"("lastMissionId":["M1"])", "lastMissionId"},
    };
    for (const Case& c : cases) {
        platform::Log::Clear();
        std::string stored = std::string(R"({"userProfileInitialized":true,)") + c.member + "}";
        // One bad member costs only itself: the record still counts as initialised, so cash falls
        // back to 0 and not to 6000.
        EXPECT_EQ(LoadFrom(stored).ToJson().dump(), defaults) << stored;
        EXPECT_TRUE(platform::Log::Contains(std::string("member '") + c.name + "'")) << stored;
        // The copy kept aside is the entire record as stored, not just the member that could not
        // be read.
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), stored);
    }

    // A flag that is not a boolean leaves the profile uninitialised: a new player.
    EXPECT_EQ(LoadFrom(R"({"userProfileInitialized":1,"availableCache":5})").availableCache, 6000);
}

// A record written by a later version may list a truck this one does not know: the trucks it
// does know stay owned, and the text as stored survives the next save.
TEST_F(UserProfileTest, UnreadableOwnedTruckEntriesAreDroppedAloneAndTheRecordIsKeptAside) {
    struct Case {
        const char* stored;
        const char* loaded;
        std::vector<const char*> logged;  // one line per dropped entry
    };
    // Each logged index is the position in the stored list, not in the shortened one: with -1
    // already dropped, null is still entry 2. An 8 is a valid entry and stays, so [1,"x",8,4]
    // loads as [1,8,4].
    const Case cases[] = {
        {"[0,3,9]", "[0,3]", {"entry 2 of 'listOfUnlockedTrucks' (9)"}},
        {R"([1,"x",8,4])", "[1,8,4]", {R"(entry 1 of 'listOfUnlockedTrucks' ("x"))"}},
        {"[-1,2,null,1.5]",
         "[2]",
         {"entry 0 of 'listOfUnlockedTrucks' (-1)", "entry 2 of 'listOfUnlockedTrucks' (null)",
          "entry 3 of 'listOfUnlockedTrucks' (1.5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Removes the previous case's copy, so the one found below must have been made by this
        // load.
        store.DeleteKey(UserProfile::USER_PROFILE_CORRUPT_KEY);
        platform::Log::Clear();
        const std::string stored = Record(2, c.stored, 900);
        EXPECT_EQ(LoadFrom(stored).ToJson().dump(), Record(2, c.loaded, 900));
        for (const char* line : c.logged) EXPECT_TRUE(platform::Log::Contains(line)) << line;
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), stored);

        // From here the stored record holds only the entries that could be read, which makes the
        // copy kept aside the one place where the dropped ones survive.
        UserProfile::Save();
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), Record(2, c.loaded, 900));
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), stored);
    }
}

// Covers text that does not parse and also valid JSON that is not an object, such as 42 or null.
// Both are treated alike: a new player, a log line and a copy of the text.
TEST_F(UserProfileTest, UnreadableRecordStartsANewPlayerAndIsKeptAside) {
    for (const char* stored :
         {"{\"availableCache\":12", "garbage", "[1,2,3]", "42", "\"text\"", "null"}) {
        store.DeleteKey(UserProfile::USER_PROFILE_CORRUPT_KEY);
        platform::Log::Clear();
        EXPECT_EQ(LoadFrom(stored).ToJson().dump(), kNewPlayerRecord) << stored;
        EXPECT_TRUE(platform::Log::Contains("not a JSON object")) << stored;
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), stored);
        // The bad text stays under the main key as well until something saves.
        EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), stored);
    }
    // The next save replaces the record but not the copy kept aside.
    UserProfile::Save();
    EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), kNewPlayerRecord);
    // The four letters of the last text in the loop, not an absent value.
    EXPECT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), "null");
}

// The first five trucks take the free places of a new player in order, and the sixth and seventh
// are appended. The number of places is only a starting size, not a limit.
TEST_F(UserProfileTest, OwnedTrucksFillFreePlacesThenGrow) {
    UserProfile& profile = UserProfile::GetInstance();
    const VehicleType trucks[] = {VehicleType::pelkan, VehicleType::brunex, VehicleType::quillan,
                                  VehicleType::marvik, VehicleType::senlow, VehicleType::helgar,
                                  VehicleType::orvito};
    for (VehicleType t : trucks) EXPECT_FALSE(profile.OwnsTruck(t));

    for (int i = 0; i < 6; ++i) profile.AddOwnedTruck(trucks[i]);
    EXPECT_EQ(profile.listOfUnlockedTrucks, std::vector<VehicleType>(trucks, trucks + 6));
    profile.AddOwnedTruck(VehicleType::orvito);
    EXPECT_EQ(profile.listOfUnlockedTrucks,
              std::vector<VehicleType>(std::begin(trucks), std::end(trucks)));

    // Owned again, none and dornick: nothing changes.
    for (VehicleType t : {VehicleType::brunex, VehicleType::none, VehicleType::dornick}) {
        profile.AddOwnedTruck(t);
        EXPECT_EQ(profile.listOfUnlockedTrucks.size(), 7u);
    }
    for (VehicleType t : trucks) EXPECT_TRUE(profile.OwnsTruck(t));
    EXPECT_FALSE(profile.OwnsTruck(VehicleType::dornick));
    // Adding a truck changes only the profile in memory; the caller has to call Save for it to
    // last.
    EXPECT_FALSE(store.HasKey(UserProfile::USER_PROFILE_KEY)) << "AddOwnedTruck saved";
}

// A free place counts wherever it is, not only at the end: helgar, 5, goes into the middle of
// [4,8,1] and gives [4,5,1], leaving the other trucks in position.
TEST_F(UserProfileTest, FreePlaceLeftByAnEarlierRecordIsReused) {
    UserProfile& profile =
        LoadFrom(R"({"userProfileInitialized":true,"listOfUnlockedTrucks":[4,8,1]})");
    profile.AddOwnedTruck(VehicleType::helgar);
    EXPECT_EQ(
        profile.listOfUnlockedTrucks,
        (std::vector<VehicleType>{VehicleType::senlow, VehicleType::helgar, VehicleType::brunex}));
}

// The field stands for the one loaded profile rather than a member of some object, which is why
// get and set are called with a null object pointer.
TEST_F(UserProfileTest, ConsoleReadsAndWritesTheLoadedProfileAsItsRecord) {
    const platform::TypeInfo* type = platform::TypeRegistry::Instance().Find("UserProfile");
    ASSERT_NE(type, nullptr);
    const platform::FieldInfo* field = type->FindField("userProfile");
    ASSERT_NE(field, nullptr);
    // Reading gives null instead of loading, so looking at the field has no effect on when the
    // profile is first read.
    EXPECT_TRUE(field->get(nullptr).is_null()) << "read before any load";

    UserProfile::GetInstance();
    EXPECT_EQ(field->get(nullptr).dump(), kNewPlayerRecord);
    platform::FieldContext ctx;
    // Unlike a stored record, this object may leave out userProfileInitialized: the 77 is kept and
    // not replaced by a new player's 6000.
    ASSERT_TRUE(field->set(nullptr, Json{{"availableCache", 77}, {"lastSelectedVehicle", 1}}, ctx));
    EXPECT_EQ(UserProfile::GetInstance().availableCache, 77);
    EXPECT_EQ(UserProfile::GetInstance().lastSelectedVehicle, VehicleType::brunex);
    // A value that is not an object is refused through the return value.
    EXPECT_FALSE(field->set(nullptr, Json(5), ctx));
}

// Random bytes, and random damage to a real record: loading never throws, always yields a
// usable profile, and never destroys the stored text.
TEST_F(UserProfileTest, AnyStoredBytesLoadSafely) {
    // Most rounds log something, so the console shows only errors during the loop; the level is
    // put back at the end.
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    // The seed is fixed and the standard defines this generator's sequence, so a failing round
    // fails again on the next run.
    std::mt19937 random(20240305);
    // Characters that occur in JSON, so that random texts get further into the parser than plain
    // random bytes would.
    const std::string alphabet = "{}[]\":,0123456789-.eE truefalsnul\\ux";
    const std::string valid =
        R"({"userProfileInitialized":true,"lastSelectedVehicle":2,"listOfUnlockedTrucks":[2,0,8],)"
        R"("lastMissionId":"M1","availableCache":900})";
    // Rounds take turns: any bytes at all, then random JSON characters, then a valid record with
    // some characters replaced, a thousand of each.
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        if (round % 3 == 0) {
            // Lengths run from 0 to 47, so empty text is among the inputs.
            text.resize(random() % 48);
            for (char& ch : text) ch = static_cast<char>(random() % 256);
        } else if (round % 3 == 1) {
            text.resize(random() % 48);
            for (char& ch : text) ch = alphabet[random() % alphabet.size()];
        } else {
            text = valid;
            // One to three replacements. A character may be replaced by itself, so some of these
            // records stay valid and must load too.
            for (int flips = 1 + random() % 3; flips > 0; --flips) {
                text[random() % text.size()] = alphabet[random() % alphabet.size()];
            }
        }
        store.DeleteKey(UserProfile::USER_PROFILE_CORRUPT_KEY);
        UserProfile& profile = LoadFrom(text);
        ASSERT_TRUE(profile.userProfileInitialized) << text;
        // The selection always ends up from 0 to 7: none, 8, is a legal number in a record but not
        // as the selected vehicle of a loaded profile.
        ASSERT_LE(static_cast<int>(profile.lastSelectedVehicle), 7) << text;
        ASSERT_GE(static_cast<int>(profile.lastSelectedVehicle), 0) << text;
        ASSERT_EQ(store.GetString(UserProfile::USER_PROFILE_KEY), text);
        // The false turns off exceptions: text that does not parse gives a discarded value, for
        // which is_object() is false, so it takes the same branch as a bare number or string.
        const Json parsed = Json::parse(text, nullptr, false);
        // Empty text is left out because it counts as having no record: a new player, with nothing
        // to keep aside.
        if (!text.empty() && !parsed.is_object()) {
            ASSERT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), text);
            ASSERT_EQ(profile.ToJson().dump(), kNewPlayerRecord);
        }
        // Whatever is kept aside is the text as it was stored.
        if (store.HasKey(UserProfile::USER_PROFILE_CORRUPT_KEY)) {
            ASSERT_EQ(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY), text);
        }
        // Whatever was loaded must also be fit to save, so that the next start finds a JSON object
        // again.
        UserProfile::Save();
        ASSERT_TRUE(Json::parse(store.GetString(UserProfile::USER_PROFILE_KEY), nullptr, false)
                        .is_object());
        platform::Log::Clear();
    }
    platform::Log::SetConsoleLevel(platform::LogLevel::Info);
}

}  // namespace
}  // namespace game

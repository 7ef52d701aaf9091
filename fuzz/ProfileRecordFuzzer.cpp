// Fuzzes the player profile's load from the settings store: any stored record gives a usable
// profile, an unreadable one is kept aside, and what is saved loads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/core/UserProfile.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

using game::UserProfile;

platform::Json SavedAndLoaded() {
    UserProfile::Save();
    UserProfile::ResetForTests();
    return UserProfile::GetInstance().ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    static platform::Runtime runtime;
    platform::MemorySettingsStore store;
    runtime.SetSettings(&store);
    const std::string record = AsText(data, size);
    store.SetString(UserProfile::USER_PROFILE_KEY, record);

    UserProfile::ResetForTests();
    UserProfile::Load();
    if (store.HasKey(UserProfile::USER_PROFILE_CORRUPT_KEY)) {
        Require(store.GetString(UserProfile::USER_PROFILE_CORRUPT_KEY) == record,
                "an unreadable record is kept as it was");
    }
    // The first save may replace bytes that are not UTF-8; from then on a save is stable.
    const platform::Json once = SavedAndLoaded();
    Require(SavedAndLoaded() == once, "a saved profile loads back the same");

    UserProfile::ResetForTests();
    runtime.SetSettings(nullptr);
    return 0;
}

// Paying for a watched video, and the notice that does it on OK.
#include "RewardedVideoCash.h"

#include <string>

#include "game/core/UserProfile.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialogCreator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

// The store builds on the advertising, so it is reached by its type's name.
void RefreshOpenStore() {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return;
    auto* store =
        dynamic_cast<platform::Behaviour*>(runtime->FindComponentByTypeName("StoreController"));
    if (store && store->IsActiveAndEnabled()) store->SendMessage("RefreshSelectedTruck");
}

}  // namespace

void RewardedVideoCash::AddToProfile() {
    UserProfile::GetInstance().availableCache += kAmount;
    UserProfile::Save();
}

void RewardedVideoCash::ShowNotice() {
    MessageDialogCreator::ShowMessageDialog(
        "", LocalizationManager::GetText("CONGRATULATIONS") + kNoticeAmount,
        LocalizationManager::GetText("OK"),
        [](const MessageDialogData&) {
            AddToProfile();
            RefreshOpenStore();
        },
        {});
}

}  // namespace game

// The store and the rewarded videos: the offer after the fade-in on its turn, and a reward paid
// while the store is open redraws the cash in the currency form.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "game/ads/AdController.h"
#include "game/ads/AdPanel.h"
#include "game/ads/RewardedVideoCash.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/ScreenFader.h"

namespace game::test {
namespace {

// Follows a video reward from the dialog to the profile, the saved settings and the label of the
// open store. One test reaches it through the offer on the third visit, the other through the cash
// notice. SetUp resets the static offer state and makes simulated ads ready, so the visit count
// does not depend on earlier tests.
class StoreRewardTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        AdController::ctrlShowIncentivized = 0;
        SimulatedAdNetwork::SetAll({AdFill::ready});
    }
    void TearDown() override { SimulatedAdNetwork::SetAll({}); }

    template <typename T>
    T* Open() {
        for (T* found : runtime.FindObjectsOfType<T>()) {
            // A closed dialog can still be found while its destruction is pending, so it must not
            // count as open.
            if (!found->Owner().IsPendingDestroy()) return found;
        }
        return nullptr;
    }
};

TEST_F(StoreRewardTest, TheThirdVisitOffersAVideoWhoseRewardRedrawsTheCash) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        StoreController& c = OpenStore();
        Frames(120);  // the fade-in, then its completion
        ASSERT_EQ(ScreenFader::instance->action, ScreenFader::Action::idle);
        EXPECT_EQ(Open<MessageDialog>() != nullptr, visit == 3);
        if (visit < 3) continue;
        c.OnButtonBuyClicked();  // the plain "$" form, for now
        // 8000 less 5000. The purchase writes the plain form, so the later change to the currency
        // form shows that the reward redrew the label.
        ASSERT_EQ(Label(c.textAvailableCache), "$3000");
        Open<MessageDialog>()->OnButtonConfirmationTrue();
        Frames(2);
        AdPanel* video = Open<AdPanel>();
        ASSERT_NE(video, nullptr);
        // Runs the video's full length at 60 frames a second, plus two frames of margin, before
        // closing it.
        Frames(static_cast<int>(video->videoSeconds * 60) + 2);
        video->OnButtonCloseClicked();
        Frames(90);
        EXPECT_EQ(Open<MessageDialog>(), nullptr) << "the store's own callback, no notice";
        EXPECT_EQ(UserProfile::GetInstance().availableCache, 3000 + RewardedVideoCash::kAmount);
        EXPECT_EQ(StoredProfile().availableCache, 3000 + RewardedVideoCash::kAmount);
        EXPECT_EQ(Label(c.textAvailableCache), "$3,250.00");
    }
}

TEST_F(StoreRewardTest, TheCashNoticePaysIntoTheOpenStoreAndRedrawsIt) {
    StoreController& c = OpenStore();
    c.OnButtonBuyClicked();
    ASSERT_EQ(Label(c.textAvailableCache), "$3000");
    RewardedVideoCash::ShowNotice();
    MessageDialog* notice = Open<MessageDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Label(c.textAvailableCache), "$3000") << "nothing before OK";
    notice->OnButtonOkClicked();
    // No frame runs after OK, so the payment, the save and the redraw must all happen within the
    // click.
    EXPECT_EQ(Label(c.textAvailableCache), "$3,250.00");
    EXPECT_EQ(StoredProfile().availableCache, 3250);
}

}  // namespace
}  // namespace game::test

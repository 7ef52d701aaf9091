// The whole-run objects: made once from their prefabs, kept through scene changes.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "game/ads/AdController.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/ui/GameBoot.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ScreenFader.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

class GameBootTest : public FlowFixture {
protected:
    // Left empty because the base version already makes the whole-run objects, and these tests
    // need to start without them.
    void SetUp() override {}
    template <typename T>
    std::size_t Count() {
        return runtime.FindObjectsOfType<T>().size();
    }
};

TEST_F(GameBootTest, EachObjectIsMadeOnceAndSurvivesSceneChanges) {
    runtime.NewScene("First");
    GameBoot::EnsureWholeRunObjects(runtime);
    GameBoot::EnsureWholeRunObjects(runtime);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(platform::Log::Lines().empty()) << platform::Log::Lines().front().text;

    ASSERT_TRUE(runtime.LoadSceneNow("WorkShop"));
    // The third call comes after a scene change: the objects made earlier must have survived and
    // be recognised, or the counts below would be 2 or 0.
    GameBoot::EnsureWholeRunObjects(runtime);
    EXPECT_EQ(Count<ScreenFader>(), 1u);
    EXPECT_EQ(Count<LocalizationManager>(), 1u);
    EXPECT_EQ(Count<ListOfTruckInfo>(), 1u);
    EXPECT_EQ(Count<AdController>(), 1u);
    // Every root that persists must hold one of the four components, so a stray object kept
    // through scene changes fails here even though the counts are right.
    for (const auto& root : runtime.PersistentScene().Roots()) {
        EXPECT_TRUE(root->GetComponent<ScreenFader>() ||
                    root->GetComponent<LocalizationManager>() ||
                    root->GetComponent<ListOfTruckInfo>() || root->GetComponent<AdController>())
            << root->name;
    }

    EXPECT_EQ(LocalizationManager::GetText("YES"), "YES");
    ASSERT_TRUE(ListOfTruckInfo::Instance);
    // One entry per truck model, in the store's order.
    ASSERT_EQ(ListOfTruckInfo::Instance->info.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // An entry's index equals its VehicleType value, from 0 to 6, so reordering either the
        // list or the enum breaks the match.
        EXPECT_EQ(ListOfTruckInfo::Instance->info[i].vehicleType, static_cast<VehicleType>(i));
    }
}

TEST_F(GameBootTest, AnObjectThatIsThereAlreadyIsKeptAndOnlyTheMissingOnesAreMade) {
    runtime.NewScene("First");
    runtime.CreateObject("OwnFader").AddComponent<ScreenFader>();
    // Read without running a frame, so the fader has to register itself as soon as it is added.
    ScreenFader* own = ScreenFader::instance.Get();
    GameBoot::EnsureWholeRunObjects(runtime);
    EXPECT_EQ(ScreenFader::instance.Get(), own);
    EXPECT_EQ(Count<ScreenFader>(), 1u);
    EXPECT_EQ(Count<LocalizationManager>(), 1u);
}

}  // namespace
}  // namespace game::test

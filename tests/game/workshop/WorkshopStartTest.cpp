// Entering the workshop: which truck shows, the refusal of a selection that is no truck
// model (its notice, its way back to the store, its analytics event), and the brunex case.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/MessageDialog.h"
#include "platform/settings/Analytics.h"
#include "platform/settings/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

class WorkshopStartTest : public WorkshopFixture {
protected:
    MessageDialog* Dialog() { return runtime.FindObjectOfType<MessageDialog>(); }
    int ShownTrucks() {
        int shown = 0;
        for (int i = 0; i < WorkshopController::kTruckCount; ++i) shown += Truck(i).ActiveSelf();
        return shown;
    }
    bool LoggedRefusal(const std::string& name) {
        for (const platform::Json& e : platform::Analytics::Events()) {
            if (e.dump().find("Invalid Truck Selection: " + name) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(WorkshopStartTest, ATruckModelShowsAloneWithPaintZeroSelected) {
    Open(VehicleType::marvik);
    EXPECT_EQ(workshop->selectedTruck, 3);
    EXPECT_EQ(ShownTrucks(), 1);
    EXPECT_TRUE(Truck(3).ActiveSelf());
    EXPECT_EQ(workshop->GetSelectedTruck(), &Truck(3));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(workshop->panelCustomButtons->ActiveSelf());
    EXPECT_TRUE(workshop->buttonDrive->ActiveSelf());
    // The sliders show paint 0 and the zoom slider the camera's field of view.
    EXPECT_FLOAT_EQ(red->value, kPaint01.r);
    EXPECT_FLOAT_EQ(blue->value, kPaint01.b);
    EXPECT_FLOAT_EQ(zoom->value, 50.0f);
    EXPECT_EQ(workshop->listOfButtons[0]->Owner().GetComponent<platform::Image>()->color,
              (platform::Color{0, 1, 0, 1}));
}

TEST_F(WorkshopStartTest, BrunexHidesTheCustomButtonsButShowsTheTruckAndDrive) {
    Open(VehicleType::brunex);
    EXPECT_FALSE(workshop->panelCustomButtons->ActiveSelf());
    EXPECT_TRUE(Truck(1).ActiveSelf());
    EXPECT_TRUE(workshop->buttonDrive->ActiveSelf());
}

// Values from the stored profile that name no truck model, the negative one included.
TEST_F(WorkshopStartTest, ASelectionThatIsNoTruckIsRefusedWithANoticeBackToTheStore) {
    struct Case {
        int value;
        const char* name;
    };
    for (const Case c : {Case{7, "dornick"}, Case{8, "none"}, Case{-1, "-1"}}) {
        SCOPED_TRACE(c.name);
        runtime.NewScene("WorkShop");
        platform::Prefs::DeleteKey(LoadScene::KEY_NEXT_SCENE_NAME);
        Open(c.value);
        EXPECT_EQ(ShownTrucks(), 0);
        EXPECT_TRUE(LoggedRefusal(c.name));
        MessageDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textTitle->text, "");
        EXPECT_EQ(dialog->textMessage->text,
                  LocalizationManager::GetText("TRUCK_NOT_CUSTOMIZABLE"));
        EXPECT_EQ(dialog->textButtonOk->text, LocalizationManager::GetText("BACK"));
        EXPECT_TRUE(dialog->buttonOk->Owner().ActiveInHierarchy());
        // Nothing else was set up: no paint chosen for the sliders.
        EXPECT_FALSE(composer->targetMaterial.IsSet());

        ASSERT_TRUE(ui.Click(dialog->buttonOk->Owner()));
        Frames(1);
        EXPECT_EQ(platform::Prefs::GetString(LoadScene::KEY_NEXT_SCENE_NAME), "TruckStore");
    }
}

}  // namespace
}  // namespace game::test

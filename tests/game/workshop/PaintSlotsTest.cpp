// The workshop's side of the paint-slot panel: it gets the selected truck at start-up, its
// save brings the main menu and the drive button back, its load shows paint 0 on the
// sliders, and leaving the workshop detaches both.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/workshop/PaintSlots.h"

namespace game::test {
namespace {

class FakeSlots : public platform::Behaviour, public PaintSlots {
public:
    void SetCallbacks(Callback save, Callback load) override {
        onSave = std::move(save);
        onLoad = std::move(load);
    }
    void Init(TruckPaint& paint, int truck) override {
        initTruck = truck;
        initPaint = &paint;
    }
    Callback onSave, onLoad;
    int initTruck = -1;
    TruckPaint* initPaint = nullptr;
};

class PaintSlotsTest : public WorkshopFixture {
protected:
    void SetUp() override {
        slots = &runtime.CreateObject("PanelSaveCustomPaint").AddComponent<FakeSlots>();
        beforeStart = [this] { workshop->panelSaveCustomPaint = &slots->Owner(); };
    }
    FakeSlots* slots = nullptr;
};

TEST_F(PaintSlotsTest, TheSlotsGetTheSelectedTruckAndReportBack) {
    Open(VehicleType::helgar);
    EXPECT_EQ(slots->initTruck, 5);
    EXPECT_EQ(slots->initPaint, &workshop->listOfTruckPaint[5]);

    // A load: paint 0 back on the sliders with the loaded colour.
    workshop->OnButtonMaterial02Clicked(workshop->listOfButtons[1].Get());
    workshop->listOfTruckPaint[5].Material(0).SetColor({0.1f, 0.9f, 0.4f, 1});
    ASSERT_TRUE(slots->onLoad);
    slots->onLoad();
    EXPECT_FLOAT_EQ(green->value, 0.9f);
    EXPECT_EQ(composer->targetMaterial.name, "Paint01");

    // A save: back to the main menu, the drive button instead of save.
    workshop->OnButtonCustomClicked();
    menu->OnButtonCustomPaintClicked();
    Frames(40);
    ASSERT_EQ(menu->menuType, MenuType::customPaint);
    slots->onSave();
    Frames(40);
    EXPECT_EQ(menu->menuType, MenuType::workshop);
    EXPECT_TRUE(workshop->buttonDrive->ActiveSelf());
    EXPECT_FALSE(workshop->buttonSave->ActiveSelf());

    workshop->Owner().SetActive(false);
    EXPECT_FALSE(slots->onSave);
    EXPECT_FALSE(slots->onLoad);
}

}  // namespace
}  // namespace game::test

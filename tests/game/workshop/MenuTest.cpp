// The sliding menus: one panel out, then the next in; back folds the option groups all the
// way, though their slide outlasts the menus'; a press during a slide starts from where the
// panel is.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/cockpit/ButtonMultiOptions.h"
#include "game/workshop/ButtonWorkshopOptions.h"
#include "platform/ui/RectTransform.h"

namespace game::test {
namespace {

using platform::Vec2;

class MenuTest : public WorkshopFixture {
protected:
    void SetUp() override {
        Open(VehicleType::helgar);
        // An option group of two decal buttons in the decal panel, opening to x 120 and 210.
        platform::SceneObject& decalPanel = menu->panelDecal->Owner();
        platform::SceneObject& row = runtime.CreateObject("RowDoors", &decalPanel);
        row.AddComponent<platform::RectTransform>();
        group = &row.AddComponent<ButtonMultiOptions>();
        group->animationTime = 0.5f;
        group->offset = 120;
        group->setp = 90;
        for (const char* name : {"Option0", "Option1"}) {
            platform::SceneObject& o = runtime.CreateObject(name, &row);
            auto& rect = o.AddComponent<platform::RectTransform>();
            rect.anchoredPosition = {50, -50};
            o.AddComponent<ButtonWorkshopOptions>().workshopController = workshop;
            group->listOfButtonRects.push_back(&rect);
        }
        Frames(1);
    }
    float X(const platform::Ref<platform::RectTransform>& panel) const {
        return panel->anchoredPosition.x;
    }
    // Enough frames for any slide of the menus to end.
    void Settle() { Frames(40); }
    ButtonMultiOptions* group = nullptr;
};

TEST_F(MenuTest, EachMenuSlidesOutThenTheNextSlidesIn) {
    struct Case {
        const char* name;
        void (*press)(WorkshopMenuController&);
        MenuType opened;
        platform::Ref<platform::RectTransform> WorkshopMenuController::*panel;
        float shown;
    };
    const Case cases[] = {
        {"custom paint", [](WorkshopMenuController& m) { m.OnButtonCustomPaintClicked(); },
         MenuType::customPaint, &WorkshopMenuController::panelCustomPaint, 120},
        {"decal", [](WorkshopMenuController& m) { m.OnButtonDecalClicked(); }, MenuType::decal,
         &WorkshopMenuController::panelDecal, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float hiddenBefore = X(menu->*c.panel);
        c.press(*menu);
        Frames(5);
        // The main menu moves out first; the chosen panel waits.
        EXPECT_LT(X(menu->panelWorkshopMenu), 55.0f);
        EXPECT_EQ(menu->menuType, MenuType::workshop);
        EXPECT_FLOAT_EQ(X(menu->*c.panel), hiddenBefore);
        Settle();
        EXPECT_FLOAT_EQ(X(menu->panelWorkshopMenu), -100.0f);
        EXPECT_EQ(menu->menuType, c.opened);
        EXPECT_FLOAT_EQ(X(menu->*c.panel), c.shown);
        // Panels slide along x only.
        EXPECT_FLOAT_EQ((menu->*c.panel)->anchoredPosition.y, 40.0f);

        menu->OnButtonBackClicked();
        Settle();
        EXPECT_EQ(menu->menuType, MenuType::workshop);
        EXPECT_FLOAT_EQ(X(menu->panelWorkshopMenu), 55.0f);
        EXPECT_LT(X(menu->*c.panel), 0.0f);
    }
}

// The fold outlasts the decal panel's slide, so the main menu starts sliding in while the
// option buttons are still on their way.
TEST_F(MenuTest, BackFoldsTheOpenOptionGroupsAllTheWay) {
    menu->OnButtonDecalClicked();
    Settle();
    group->ShowOptions();
    Frames(40);
    ASSERT_FLOAT_EQ(group->listOfButtonRects[1]->anchoredPosition.x, 210.0f);
    menu->OnButtonBackClicked();
    EXPECT_FALSE(group->visible);
    Frames(20);
    ASSERT_EQ(menu->menuType, MenuType::workshop);
    Frames(40);
    for (const auto& button : group->listOfButtonRects) {
        EXPECT_EQ(button->anchoredPosition, Vec2(50, -50));
    }
}

TEST_F(MenuTest, APressMidSlideStartsFromThePanelsPlace) {
    menu->OnButtonDecalClicked();
    // The main menu is out after 15 frames; the decal panel is then on its way in.
    Frames(18);
    ASSERT_EQ(menu->menuType, MenuType::decal);
    const float panelNow = X(menu->panelDecal);
    ASSERT_GT(panelNow, -100.0f);
    ASSERT_LT(panelNow, 55.0f);

    // Back mid-slide: no jump, the panel turns round from where it is.
    menu->OnButtonBackClicked();
    EXPECT_FLOAT_EQ(X(menu->panelDecal), panelNow);
    Frames(1);
    EXPECT_LT(X(menu->panelDecal), panelNow);
    Settle();
    EXPECT_FLOAT_EQ(X(menu->panelDecal), -100.0f);
    EXPECT_FLOAT_EQ(X(menu->panelWorkshopMenu), 55.0f);
}

}  // namespace
}  // namespace game::test

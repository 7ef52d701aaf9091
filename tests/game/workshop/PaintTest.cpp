// Painting: the paint buttons choose which paint the sliders edit, a slider changes one
// channel of that paint on every renderer that carries it, and leaving without saving puts
// back the colours the truck came in with.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "platform/ui/Image.h"

namespace game::test {
namespace {

using platform::Color;

class PaintTest : public WorkshopFixture {
protected:
    void SetUp() override { Open(VehicleType::senlow); }
    static constexpr int kTruck = 4;
    Color ButtonColor(int i) {
        return workshop->listOfButtons[i]->Owner().GetComponent<platform::Image>()->color;
    }
};

TEST_F(PaintTest, EachSliderChangesOnlyItsChannelOfTheEditedPaintOnEveryRenderer) {
    struct Case {
        const char* button;
        const char* edited;
        const char* other;
        Color before;
    };
    const Case cases[] = {{"ButtonMaterial01", "Paint01", "Paint02", kPaint01},
                          {"ButtonMaterial02", "Paint02", "Paint01", kPaint02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edited);
        workshop->RestoreBackup();
        if (std::string(c.button) == "ButtonMaterial01") {
            workshop->OnButtonMaterial01Clicked(workshop->listOfButtons[0].Get());
        } else {
            workshop->OnButtonMaterial02Clicked(workshop->listOfButtons[1].Get());
        }
        const Color otherBefore = Paint(kTruck, c.other);

        Slide(*red, 0.25f);
        for (Color paint : Paints(kTruck, c.edited)) {
            EXPECT_EQ(paint, (Color{0.25f, c.before.g, c.before.b, c.before.a}));
        }
        Slide(*green, 0.5f);
        Slide(*blue, 0.75f);
        for (Color paint : Paints(kTruck, c.edited)) {
            EXPECT_EQ(paint, (Color{0.25f, 0.5f, 0.75f, c.before.a}));
        }
        for (Color paint : Paints(kTruck, c.other)) EXPECT_EQ(paint, otherBefore);
        // Other trucks keep their paint.
        EXPECT_EQ(Paint(0, c.edited), c.before);
    }
}

TEST_F(PaintTest, APaintButtonLightsItselfAndShowsItsPaintOnTheSliders) {
    workshop->OnButtonMaterial02Clicked(workshop->listOfButtons[1].Get());
    EXPECT_EQ(ButtonColor(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(ButtonColor(1), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(red->value, kPaint02.r);
    EXPECT_FLOAT_EQ(green->value, kPaint02.g);
    EXPECT_FLOAT_EQ(blue->value, kPaint02.b);
    // Showing a paint on the sliders does not write it back.
    EXPECT_EQ(Paint(kTruck, "Paint02"), kPaint02);
}

TEST_F(PaintTest, LeavingWithoutSavingRestoresBothPaints) {
    Slide(*red, 0.0f);
    workshop->OnButtonMaterial02Clicked(workshop->listOfButtons[1].Get());
    Slide(*green, 1.0f);
    ASSERT_NE(Paint(kTruck, "Paint01"), kPaint01);
    ASSERT_NE(Paint(kTruck, "Paint02"), kPaint02);

    workshop->Owner().SetActive(false);
    for (Color paint : Paints(kTruck, "Paint01")) EXPECT_EQ(paint, kPaint01);
    for (Color paint : Paints(kTruck, "Paint02")) EXPECT_EQ(paint, kPaint02);
}

// The console and scene files set the edited paint's fields directly.
TEST_F(PaintTest, APaintPointedElsewhereLooksItsMaterialsUpAgain) {
    workshop->OnButtonMaterial01Clicked(workshop->listOfButtons[0].Get());
    Slide(*red, 0.0f);
    ASSERT_EQ(Paint(kTruck, "Paint01").r, 0.0f);

    composer->targetMaterial.name = "Paint02";
    Slide(*red, 0.5f);
    for (Color paint : Paints(kTruck, "Paint02")) EXPECT_EQ(paint.r, 0.5f);
    EXPECT_EQ(Paint(kTruck, "Paint01").r, 0.0f);

    composer->targetMaterial.truck = workshop->listOfTruckPaint[0].truck;
    Slide(*red, 0.25f);
    for (Color paint : Paints(0, "Paint02")) EXPECT_EQ(paint.r, 0.25f);
    EXPECT_EQ(Paint(kTruck, "Paint02").r, 0.5f);
}

}  // namespace
}  // namespace game::test

// Decal options: a door pair, the hood and the bumper put their images on the selected truck
// and light their own button; the no-decal option clears its place without a highlight.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/workshop/ButtonWorkshopOptions.h"
#include "game/workshop/ButtonsParent.h"
#include "platform/render/DecalProjector.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::test {
namespace {

using platform::Color;

// Builds a row of decal options on the workshop's canvas, presses them through their click
// handlers and reads the projectors of the selected truck and the colours of the buttons. Row
// chooses which of the three handlers Press calls. Each option also enters its image in the row's
// shared ButtonsParent, which is how a press on one button can put out the light of another. The
// places are numbered 0 left door, 1 right door, 2 hood and 3 bumper.
enum class Row { door, hood, bumper };

class DecalTest : public WorkshopFixture {
protected:
    // Has to stay the index of the vehicle that SetUp opens, since a press changes the selected
    // truck and Decal reads this one.
    static constexpr int kTruck = 2;
    void SetUp() override {
        Open(VehicleType::quillan);
        row = &runtime.CreateObject("Row", canvas);
        row->AddComponent<platform::RectTransform>();
        parent = &row->AddComponent<ButtonsParent>();
    }
    // The number of textures sets the kind of option: two for the doors, one for the hood or
    // bumper, none for the no-decal choice. The option's background and ownRect are not filled
    // here, so a test runs a frame before it uses them.
    ButtonWorkshopOptions& Option(std::vector<std::string> textures) {
        platform::SceneObject& o = runtime.CreateObject("Option", row);
        o.AddComponent<platform::RectTransform>();
        parent->listOfButtonBackground.push_back(&o.AddComponent<platform::Image>());
        auto& option = o.AddComponent<ButtonWorkshopOptions>();
        option.workshopController = workshop;
        option.listTexture = std::move(textures);
        return option;
    }
    static void Press(ButtonWorkshopOptions& option, Row row) {
        switch (row) {
            case Row::door: option.OnButtonWorkshopDecalDoorClicked(0); break;
            case Row::hood: option.OnButtonWorkshopDecalHoodClicked(0); break;
            case Row::bumper: option.OnButtonWorkshopDecalBumperClicked(0); break;
        }
    }
    platform::DecalProjector& Decal(int place) {
        return *workshop->listOfTruckPaint[kTruck].listOfDecals[place];
    }
    static Color Background(const ButtonWorkshopOptions& option) {
        return option.Owner().GetComponent<platform::Image>()->color;
    }
    platform::SceneObject* row = nullptr;
    ButtonsParent* parent = nullptr;
};

TEST_F(DecalTest, AnOptionPutsItsImagesOnItsPlacesOnly) {
    struct Case {
        Row row;
        std::vector<std::string> textures;
        // Expected texture per place left, right, hood, bumper; empty: stays hidden.
        std::array<std::string, 4> expected;
    };
    const Case cases[] = {
        {Row::door,
         {"Textures/Decals/FlameLeft", "Textures/Decals/FlameRight"},
         {"Textures/Decals/FlameLeft", "Textures/Decals/FlameRight", "", ""}},
        {Row::hood, {"Textures/Decals/HoodStar"}, {"", "", "Textures/Decals/HoodStar", ""}},
        {Row::bumper, {"Textures/Decals/BumperWave"}, {"", "", "", "Textures/Decals/BumperWave"}},
    };
    for (const Case& c : cases) {
        // The truck is shared by all cases; without this, the decals of the case before would
        // still be showing.
        for (int place = 0; place < 4; ++place) Decal(place).SetEnabled(false);
        ButtonWorkshopOptions& option = Option(c.textures);
        ButtonWorkshopOptions& neighbour = Option({"Textures/Decals/Other"});
        Frames(1);
        // Lit by hand, so that finding it white afterwards proves that the press put it out.
        neighbour.background->color = Color{0, 1, 0, 1};

        Press(option, c.row);
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(place);
            EXPECT_EQ(Decal(place).Enabled(), !c.expected[place].empty());
            if (!c.expected[place].empty()) {
                EXPECT_EQ(Decal(place).texture, c.expected[place]);
            }
        }
        EXPECT_EQ(Background(option), (Color{0, 1, 0, 1}));
        EXPECT_EQ(Background(neighbour), (Color{1, 1, 1, 1}));
        // The other trucks are left alone.
        EXPECT_FALSE(workshop->listOfTruckPaint[0].listOfDecals[0]->Enabled());
    }
}

TEST_F(DecalTest, TheNoDecalOptionHidesItsPlaceAndLightsNothing) {
    struct Case {
        Row row;
        std::vector<int> cleared;
    };
    const Case cases[] = {{Row::door, {0, 1}}, {Row::hood, {2}}, {Row::bumper, {3}}};
    for (const Case& c : cases) {
        // The reverse of the test above: every place starts visible with a texture, so a hidden
        // one can only come from the press.
        for (int place = 0; place < 4; ++place) {
            Decal(place).texture = "Textures/Decals/Before";
            Decal(place).SetEnabled(true);
        }
        ButtonWorkshopOptions& none = Option({});
        ButtonWorkshopOptions& chosen = Option({"Textures/Decals/Before"});
        Frames(1);
        chosen.background->color = Color{0, 1, 0, 1};

        Press(none, c.row);
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(place);
            // The door option clears both door places at once; the hood and bumper options clear
            // one each and must leave the other three showing.
            const bool cleared = std::ranges::find(c.cleared, place) != c.cleared.end();
            EXPECT_EQ(Decal(place).Enabled(), !cleared);
        }
        // The no-decal button stays white itself and still puts out the chosen one, so no button
        // of the two is left lit.
        EXPECT_EQ(Background(none), (Color{1, 1, 1, 1}));
        EXPECT_EQ(Background(chosen), (Color{1, 1, 1, 1}));
    }
}

TEST_F(DecalTest, TheGroupsSlideStepsPlaceTheButton) {
    ButtonWorkshopOptions& option = Option({});
    Frames(1);
    // The vector is taken as the button's position in the row, and the check directly after the
    // call shows that it applies without waiting for a frame.
    option.OnUpdate({210, -50});
    EXPECT_EQ(option.ownRect->anchoredPosition, platform::Vec2(210, -50));
}

}  // namespace
}  // namespace game::test

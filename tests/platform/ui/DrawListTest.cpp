// The draw list the renderer reads: back-to-front order, final colours, and what is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform::test {
namespace {

// Builds small canvases with the fixture's helpers, collects the draw list and compares its items
// with expected values, without rendering anything. Order and visibility are judged by the owners'
// names alone; the other tests look into single items for colour, text runs, corners and texture
// coordinates. Scene changes are made directly on the components, and the list is collected
// afterwards.
class DrawListTest : public UiFixture {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const UiDrawItem& item : ui->CollectDrawList())
            names.push_back(item.source->Owner().name);
        return names;
    }
};

TEST_F(DrawListTest, CanvasesBySortingOrderThenParentsBeforeChildrenAndSiblingsInOrder) {
    // Created first but with the higher sorting order, so a list in creation order would fail the
    // test.
    SceneObject& dialog = MakeCanvas("Dialog", 5);
    MakeImage(dialog, "DialogBack", {0, 0}, {10, 10});
    SceneObject& hud = MakeCanvas("Hud", 0);
    Image& panel = MakeImage(hud, "Panel", {0, 0}, {10, 10});
    MakeImage(panel.Owner(), "PanelIcon", {0, 0}, {10, 10});
    MakeImage(hud, "Gauge", {0, 0}, {10, 10});
    // Two ways to be hidden: here the whole object is inactive, on the next line only its Image is
    // disabled. Neither may appear.
    MakeImage(hud, "Hidden", {0, 0}, {10, 10}).Owner().SetActive(false);
    MakeImage(hud, "Off", {0, 0}, {10, 10}).SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Panel", "PanelIcon", "Gauge", "DialogBack"}));
}

TEST_F(DrawListTest, ColoursAreTintTimesNestedGroupAlpha) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& outer = MakeRect(canvas, "Outer", {0, 0}, {100, 100});
    // Nested groups multiply: 0.5 * 0.5 leaves 0.25 for everything under Inner.
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = MakeRect(outer, "Inner", {0, 0}, {100, 100});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = MakeImage(inner, "Image", {0, 0}, {100, 100});
    image.color = {1, 0.5f, 0, 0.8f};
    // Multiplied per channel with the colour: red 1 * 0.5, green 0.5 * 1, blue 0 * 1, and alpha
    // 0.8 * 1 * 0.25 = 0.2.
    image.tint = {0.5f, 1, 1, 1};
    Text& label = MakeRect(inner, "Label", {0, 0}, {100, 20}).AddComponent<Text>();
    label.color = {1, 1, 1, 1};
    // The tag splits the text into two runs. It replaces the colour of "100", yet the group alpha
    // of 0.25 still applies to that run.
    label.text = "Cash <color=#00FF00>100</color>";
    MakeImage(canvas, "Invisible", {0, 0}, {10, 10}).color.a = 0;

    std::vector<UiDrawItem> items = ui->CollectDrawList();
    ASSERT_EQ(items.size(), 2u) << "a fully transparent graphic is left out";
    EXPECT_EQ(items[0].color, (Color{0.5f, 0.5f, 0, 0.2f}));
    EXPECT_EQ(items[1].kind, UiDrawKind::Text);
    EXPECT_EQ(items[1].runs, (std::vector<TextRun>{{"Cash ", Color{1, 1, 1, 0.25f}},
                                                   {"100", Color{0, 1, 0, 0.25f}}}));
    EXPECT_EQ(items[1].localSize, Vec2(100, 20));
}

TEST_F(DrawListTest, FilledImagesCropTheirCornersAndTexture) {
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& fuel = MakeImage(canvas, "Fuel", {0, 0}, {200, 100});  // 540..740 x 310..410
    fuel.sprite = "Hud/FuelBar";
    fuel.type = ImageType::Filled;
    fuel.fillAmount = 0.25f;
    struct Case {
        FillMethod method;
        int origin;
        Vec2 bottomLeft, topRight, uvMin, uvMax;
        float radial;
    };
    // A quarter of the 200 wide bar is 50, so origin 0 keeps 540..590 and origin 1 keeps 690..740,
    // with the texture cut to match. Vertically a quarter of 100 is 25, hence 310..335. The radial
    // fill keeps the full rectangle and passes 0.25 on in radialFill.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {540, 310}, {590, 410}, {0, 0}, {0.25f, 1}, 1},
        {FillMethod::Horizontal, 1, {690, 310}, {740, 410}, {0.75f, 0}, {1, 1}, 1},
        {FillMethod::Vertical, 0, {540, 310}, {740, 335}, {0, 0}, {1, 0.25f}, 1},
        {FillMethod::Radial360, 0, {540, 310}, {740, 410}, {0, 0}, {1, 1}, 0.25f},
    };
    for (const Case& c : cases) {
        fuel.fillMethod = c.method;
        fuel.fillOrigin = c.origin;
        UiDrawItem item = ui->CollectDrawList().at(0);
        EXPECT_EQ(item.texture, "Hud/FuelBar");
        // Corners 0 and 2 are opposite, so the two together fix the rectangle.
        EXPECT_EQ(item.corners[0], c.bottomLeft) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_EQ(item.corners[2], c.topRight) << static_cast<int>(c.method) << "/" << c.origin;
        EXPECT_EQ(item.uvMin, c.uvMin);
        EXPECT_EQ(item.uvMax, c.uvMax);
        EXPECT_FLOAT_EQ(item.radialFill, c.radial);
    }
}

}  // namespace
}  // namespace platform::test

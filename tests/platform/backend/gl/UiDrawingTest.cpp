// The user interface drawn over the 3D view: anchored images, render targets shown in
// images, and labels with accents and colour mark-up, at the reference size and others.
#include "GlTestFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::test {
namespace {

// Draws canvases through the fixture's Frame and judges them by the share of a region that shows
// an expected colour. Regions are shares of the picture from its top-left, while anchored
// positions here count from the canvas centre with y upwards. At 1280 x 720 one canvas unit is one
// pixel, so a widget at (-400, 250) is centred on pixel (240, 110). Widgets are created in drawing
// order, back to front, and the checks on overlaps depend on that.
class UiDrawingTest : public GlTestFixture {};

TEST_F(UiDrawingTest, HudKeepsItsAnchorsAndShowsItsWidgetsAtAnySize) {
    ASSERT_TRUE(runtime->LoadSceneNow("RenderTestHud"));
    struct Case {
        int width, height;
    };
    // The reference size, half of it, and a 4:3 shape. The regions below are shares, so the same
    // ones must hold at all three; the widths differ, which keeps the saved file names apart.
    for (Case size : {Case{1280, 720}, Case{640, 360}, Case{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Bitmap shot = Frame(size.width, size.height);
        ScreenshotCheck::Save(shot, "hud-" + std::to_string(size.width));
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.97f, 0.0f, 1.0f, 0.04f}, {26, 77, 230}, 6),
                  0.99f)
            << "the panel stays in the top-right corner";
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.03f, 0.8f, 0.08f, 0.9f}, {0, 153, 0}, 6),
                  0.99f)
            << "the minimap image shows the map camera's target";
        Region title{0.1f, 0.42f, 0.9f, 0.58f};
        // Letters cover little of their band, hence the low limits: at 1280 x 720 the region holds
        // about 118,000 pixels, so 2% is some 2,350 white ones, and the single red word needs only
        // about 470.
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, title, {255, 255, 255}, 40), 0.02f)
            << "white letters";
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, title, {255, 32, 32}, 50), 0.004f)
            << "the marked-up word is red";
    }
}

TEST_F(UiDrawingTest, AccentedLettersCarryTheirMarks) {
    SceneObject& canvas = runtime->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto label = [&](const char* name, const char* text, float x) {
        SceneObject& o = canvas.CreateChild(name);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchoredPosition = {x, 0};
        rect.sizeDelta = {300, 300};
        auto& t = o.AddComponent<Text>();
        t.text = text;
        t.fontSize = 200;
        t.alignment = TextAnchor::MiddleCenter;
        t.color = {1, 1, 1, 1};
    };
    // Created before the labels so that it lies behind them; anchors at opposite corners tie it to
    // the whole canvas. White letters on black leave no doubt about which pixels belong to a
    // glyph.
    SceneObject& backdrop = canvas.CreateChild("Backdrop");
    auto& area = backdrop.AddComponent<RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    backdrop.AddComponent<Image>().color = {0, 0, 0, 1};
    label("Plain", "a", -320);
    label("Tilde", "ã", 320);
    Bitmap shot = Frame(1280, 720);
    ScreenshotCheck::Save(shot, "accents");
    // Above the x-height of the letter: the tilde is there only on the accented one.
    const Region plainTop{0.2f, 0.36f, 0.3f, 0.42f}, tildeTop{0.7f, 0.36f, 0.8f, 0.42f};
    // The labels are centred on columns 320 and 960, and the regions span columns 256 to 384 and
    // 896 to 1024, so each sits squarely over its letter. Both cover rows 259 to 302, above the
    // middle row 360. The wide tolerance also counts the brighter pixels of smoothed edges.
    EXPECT_LT(ScreenshotCheck::ShareNear(shot, plainTop, {255, 255, 255}, 80), 0.002f);
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, tildeTop, {255, 255, 255}, 80), 0.02f);
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOnTopAndGroupOpacityBlends) {
    SceneObject& canvas = runtime->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto square = [&](SceneObject& parent, const char* name, Vec2 at, Color c) -> SceneObject& {
        SceneObject& o = parent.CreateChild(name);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {300, 300};
        o.AddComponent<Image>().color = c;
        return o;
    };
    square(canvas, "Under", {-100, 0}, {1, 0, 0, 1});
    square(canvas, "Over", {100, 0}, {0, 0, 1, 1});
    SceneObject& faded = square(canvas, "Faded", {-400, 250}, {1, 1, 1, 1});
    // The group sits on the square itself, so its alpha fades that object's own image.
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    Bitmap shot = Frame(1280, 720);
    ScreenshotCheck::Save(shot, "ui-order");
    // "Under" spans columns 390 to 690 and "Over" 590 to 890, so they overlap from 590 to 690.
    // This region, from 627 to 652, lies inside the overlap; the next one, from 409 to 460, sees
    // only "Under".
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.49f, 0.45f, 0.51f, 0.55f}, {0, 0, 255}, 3), 0.99f)
        << "where the two overlap the later sibling shows";
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.32f, 0.45f, 0.36f, 0.55f}, {255, 0, 0}, 3),
              0.99f);
    // White at alpha 0.5 over black gives 127.5, so 128 with a little room for rounding.
    EXPECT_NEAR(ScreenshotCheck::Mean(shot, {0.15f, 0.1f, 0.2f, 0.15f})[0], 128, 4)
        << "half opacity over black";
}

// Plain panels and labels all sample the font atlas, so they go out in one draw call in their
// order; only an image with a texture of its own splits the call.
TEST_F(UiDrawingTest, PanelsAndLabelsShareOneDrawInTheirOrder) {
    struct Case {
        const char* name;
        const char* middleTexture;  // an image between the two panels, none when null
        int drawCalls;
    };
    for (Case c : {Case{"plain", nullptr, 1}, Case{"textured", "Textures/Hud/Disc", 3}}) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that the draw count covers one canvas only.
        runtime->NewScene("UiBatch");
        SceneObject& canvas = runtime->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto rect = [&](const char* name, Vec2 at, Vec2 size) -> SceneObject& {
            SceneObject& o = canvas.CreateChild(name);
            auto& r = o.AddComponent<RectTransform>();
            r.anchoredPosition = at;
            r.sizeDelta = size;
            return o;
        };
        // Panel and label share columns 240 to 640 and the cover takes 440 to 640, so the text,
        // centred on 440, is cut in the middle.
        rect("Panel", {-200, 0}, {400, 300}).AddComponent<Image>().color = {0, 0, 1, 1};
        auto& label = rect("Label", {-200, 0}, {400, 300}).AddComponent<Text>();
        label.text = "MMMM";
        label.fontSize = 120;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = {1, 1, 1, 1};
        if (c.middleTexture) {
            // Its place in the sibling order matters, not its position: it touches no other
            // widget, yet it must be drawn between label and cover. That makes three calls: panel
            // with label, badge, cover.
            auto& image = rect("Badge", {400, 250}, {100, 100}).AddComponent<Image>();
            image.sprite = c.middleTexture;
        }
        // Covers the right half of the label: its letters must not show through.
        rect("Cover", {-100, 0}, {200, 300}).AddComponent<Image>().color = {0, 1, 0, 1};
        Bitmap shot = Frame(1280, 720);
        // Read straight after Frame, so the figure belongs to the frame just drawn.
        EXPECT_EQ(renderer->Stats().drawCalls, c.drawCalls);
        const Region left{0.3f, 0.45f, 0.42f, 0.55f}, right{0.43f, 0.45f, 0.49f, 0.55f};
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, left, {255, 255, 255}, 40), 0.05f)
            << "the label's left half shows over its panel";
        EXPECT_GT(ScreenshotCheck::ShareNear(shot, right, {0, 255, 0}, 3), 0.99f)
            << "the later cover hides the label's right half";
    }
}

}  // namespace
}  // namespace platform::test

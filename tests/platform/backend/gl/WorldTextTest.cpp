// Text meshes in the world: where they stand against their anchor, which way they read, what
// hides them, that an unchanged text is not laid out again, and a sign from a scene file.
#include <functional>

#include "GlTestFixture.h"
#include "platform/render/TextMesh.h"

namespace platform::test {
namespace {

// Renders a text mesh and measures it by finding the pixels of its colour. FindInk scans a
// picture, or part of it, and returns the count and bounding box, from which the tests work out
// position, orientation, size and visibility. The fixture supplies a single yellow "L" before a
// camera, and the tests alter that text, the camera or the objects around it and render again.
// Checks on the box need ink to have been found first.
constexpr Color kInk{1, 0.8f, 0, 1};
// The same colour in bytes: 0.8 * 255 = 204.
constexpr Rgb kInkRgb{255, 204, 0};

// The pixels of one colour in a picture: how many and the box around them.
struct Ink {
    int count = 0;
    // Starts inside out, so the first pixel found sets all four edges. With no ink the box stays
    // that way and means nothing; check count before using it.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // from the top-left, inclusive
    Vec2 Centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// Compares red, green and blue only; alpha is ignored.
bool Near(const std::array<uint8_t, 4>& p, Rgb c, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(p[static_cast<std::size_t>(i)] - c[static_cast<std::size_t>(i)]) > tolerance)
            return false;
    }
    return true;
}

// The search bounds exclude x1 and y1, and -1 stands for the picture's edge. The box returned is
// inclusive and in whole-picture coordinates, so passing it back in as bounds needs + 1 on its far
// edges.
Ink FindInk(const Bitmap& shot, Rgb colour = kInkRgb, int x0 = 0, int y0 = 0, int x1 = -1,
            int y1 = -1) {
    Ink ink;
    if (x1 < 0) x1 = shot.width;
    if (y1 < 0) y1 = shot.height;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!Near(shot.Pixel(x, y), colour, 40)) continue;
            ++ink.count;
            ink.x0 = std::min(ink.x0, x);
            ink.y0 = std::min(ink.y0, y);
            ink.x1 = std::max(ink.x1, x);
            ink.y1 = std::max(ink.y1, y);
        }
    }
    return ink;
}

// A camera two metres before the origin looking along +z at a black backdrop, and a text
// one metre high at the origin.
class WorldTextTest : public GlTestFixture {
protected:
    void SetUp() override {
        GlTestFixture::SetUp();
        // After a skip in the base class there is no runtime to add objects to.
        if (IsSkipped()) return;
        camera = &AddCamera({0, 0, -2}, {0, 0, 0});
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        SceneObject& o = runtime->CreateObject("Caption");
        text = &o.AddComponent<TextMesh>();
        text->text = "L";
        text->color = kInk;
        text->characterSize = 1;
    }

    Camera* camera = nullptr;
    TextMesh* text = nullptr;
};

TEST_F(WorldTextTest, TheAnchorPointOfTheBlockSitsOnTheObject) {
    const Vec2 middle(160, 90);  // the origin on a 320 x 180 picture
    struct Case {
        TextAnchor anchor;
        int across, down;  // where the text lies from the origin: -1, 0 (around it) or +1
    };
    const Case cases[] = {
        {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::UpperLeft, 1, 1},
        {TextAnchor::LowerRight, -1, -1}, {TextAnchor::MiddleLeft, 1, 0},
        {TextAnchor::UpperCenter, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->anchor = c.anchor;
        const Ink ink = FindInk(Frame());
        ASSERT_GT(ink.count, 100);
        // The centre of the ink against the origin, a few pixels either way counting as on it.
        auto side = [](float offset) { return offset < -6 ? -1 : offset > 6 ? 1 : 0; };
        // Picture rows count downwards, so an UpperLeft anchor, with the text to the right of and
        // below the origin, gives +1 on both axes.
        EXPECT_EQ(side(ink.Centre().x - middle.x), c.across);
        EXPECT_EQ(side(ink.Centre().y - middle.y), c.down);
    }
}

TEST_F(WorldTextTest, ReadsTheRightWayRoundFromTheFrontAndIsCulledFromBehind) {
    const Bitmap shot = Frame();
    ScreenshotCheck::Save(shot, "world-text-L");
    const Ink ink = FindInk(shot);
    ASSERT_GT(ink.count, 100);
    // At two metres a 60-degree view is 2 * 2 * tan(30°) = 2.31 m high, so 180 rows give about 78
    // pixels a metre, and 0.63 of that is 49.
    EXPECT_NEAR(ink.y1 - ink.y0, 180 / (2 * 2 * std::tan(glm::radians(30.0f))) * 0.63f, 4)
        << "the font's capitals stand at 0.63 of its line height";
    const int midX = (ink.x0 + ink.x1) / 2, midY = (ink.y0 + ink.y1) / 2;
    // The halves meet at midX, which the left excludes and the right includes, so no pixel counts
    // twice. The rows work the same way at midY.
    const int left = FindInk(shot, kInkRgb, ink.x0, ink.y0, midX, ink.y1 + 1).count;
    const int right = FindInk(shot, kInkRgb, midX, ink.y0, ink.x1 + 1, ink.y1 + 1).count;
    const int top = FindInk(shot, kInkRgb, ink.x0, ink.y0, ink.x1 + 1, midY).count;
    const int bottom = FindInk(shot, kInkRgb, ink.x0, midY, ink.x1 + 1, ink.y1 + 1).count;
    EXPECT_GT(left, right * 3 / 2) << "the L's stem is on the left: not mirrored";
    EXPECT_GT(bottom, top * 3 / 2) << "its foot is at the bottom: not upside down";

    // Same distance, opposite side: the text is still in view, so only culling can remove it.
    camera->Owner().transform.localPosition = {0, 0, 2};
    camera->Owner().transform.LookAt({0, 0, 0});
    EXPECT_EQ(FindInk(Frame()).count, 0);
}

TEST_F(WorldTextTest, WhatHidesARendererHidesTheText) {
    const int hiddenLayer = Layers::NameToLayer("Minimap");
    // Halfway to the text, where the view is about 2.05 m wide and 1.15 m high, so a wall three
    // metres square fills it.
    MeshRenderer& wall = AddShape("Cube", {0, 0, -1}, {3, 3, 0.1f}, {0, 0, 1, 1});
    wall.materials[0].shader = Shaders::kUnlitColor;
    // Inactive until its own case, where hiding the text means switching the wall on.
    wall.Owner().SetActive(false);
    struct Case {
        const char* name;
        std::function<void(bool hide)> apply;
    };
    const Case cases[] = {
        {"a wall in front", [&](bool hide) { wall.Owner().SetActive(hide); }},
        {"a layer the camera leaves out",
         [&](bool hide) { text->Owner().layer = hide ? hiddenLayer : 0; }},
        {"the object inactive", [&](bool hide) { text->Owner().SetActive(!hide); }},
        {"the component disabled", [&](bool hide) { text->SetEnabled(!hide); }},
        {"outside the view",
         [&](bool hide) {
             // At the text's distance the view reaches about 2 m to either side, so 40 m is far
             // outside.
             text->Owner().transform.localPosition = hide ? Vec3(40, 0, 0) : Vec3(0);
         }},
    };
    camera->ShowLayer(hiddenLayer, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shows the text is visible before it is hidden, and also that the previous case was
        // undone; the check after the loop does this for the last one.
        ASSERT_GT(FindInk(Frame()).count, 100);
        c.apply(true);
        EXPECT_EQ(FindInk(Frame()).count, 0);
        c.apply(false);
    }
    EXPECT_GT(FindInk(Frame()).count, 100);
}

TEST_F(WorldTextTest, OnlyAChangedTextIsLaidOutAgain) {
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(renderer->WorldText().Rebuilds(), 1);

    text->color = {0, 1, 1, 1};
    text->Owner().transform.localPosition = {0.2f, 0, 0};
    const Bitmap recoloured = Frame();
    EXPECT_GT(FindInk(recoloured, {0, 255, 255}).count, 100) << "colour and pose apply at once";
    EXPECT_EQ(FindInk(recoloured).count, 0);
    EXPECT_EQ(renderer->WorldText().Rebuilds(), 1) << "without laying the glyphs out again";

    const int narrow = FindInk(recoloured, {0, 255, 255}).count;
    text->text = "LL";
    EXPECT_GT(FindInk(Frame(), {0, 255, 255}).count, narrow * 3 / 2);
    text->characterSize = 0.5f;
    // Half the size gives each letter a quarter of the area, so two of them show about half the
    // ink of the single "L".
    EXPECT_LT(FindInk(Frame(), {0, 255, 255}).count, narrow);
    // The first layout, the longer text and the new size make three.
    EXPECT_EQ(renderer->WorldText().Rebuilds(), 3);
}

TEST_F(WorldTextTest, SignFromASceneFileShowsItsCaptionOnTheBoard) {
    ASSERT_TRUE(runtime->LoadSceneNow("RenderTestSign"));
    auto* caption = runtime->FindByName("Caption")->GetComponent<TextMesh>();
    // The lines below dereference the pointer, so a missing component must end the test here.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "DEPOT\n2 km");
    EXPECT_EQ(caption->characterSize, 0.5f);
    EXPECT_EQ(caption->anchor, TextAnchor::MiddleCenter);
    const Bitmap shot = Frame(640, 360);
    ScreenshotCheck::Save(shot, "world-text-sign");
    const Ink ink = FindInk(shot, {255, 219, 26});
    EXPECT_GT(ink.count, 600) << "yellow letters";
    EXPECT_GT(ink.y1 - ink.y0, 45) << "on two lines";
    // At 640 x 360 this is columns 236 to 262 and rows 180 to 208, just below the middle and left
    // of it.
    EXPECT_GT(ScreenshotCheck::ShareNear(shot, {0.37f, 0.5f, 0.41f, 0.58f}, {10, 92, 41}, 30), 0.5f)
        << "the green board shows around them";
}

}  // namespace
}  // namespace platform::test

// A material group over a truck-like tree: which materials it reaches and what survives it.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/MaterialGroup.h"
#include "platform/render/MeshRenderer.h"

namespace platform::test {
namespace {

// The remaining fields keep their defaults, so the fixture's materials differ by name and colour
// alone.
Material Named(const char* name, Color color) {
    Material m;
    m.name = name;
    m.color = color;
    return m;
}

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};

// A truck: the body with paint and glass, an inactive spare cabin in the same paint, and a
// trim in the second paint.
class MaterialGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("Garage");
        truck = &runtime.CreateObject("Truck");
        body = &Part("Body", {Named("Paint01", kGrey), Named("Glass", kGrey)});
        // Built without Part, which returns just the renderer: the object itself is needed here to
        // switch it off.
        SceneObject& cabinObject = truck->CreateChild("Cabin");
        cabin = &cabinObject.AddComponent<MeshRenderer>();
        cabin->materials = {Named("Paint01", kGrey)};
        cabinObject.SetActive(false);
        trim = &Part("Trim", {Named("Paint02", kGrey)});
    }
    // The fixture keeps pointers to the renderers made here; once a test destroys one, its pointer
    // must not be used again.
    MeshRenderer& Part(const char* name, std::vector<Material> materials) {
        auto& renderer = truck->CreateChild(name).AddComponent<MeshRenderer>();
        renderer.materials = std::move(materials);
        return renderer;
    }

    // The source folder macro has to be a string literal, as it is joined to "/content" by the
    // preprocessor's rules for adjacent literals.
    Runtime runtime{RuntimeOptions{LONGHAUL_SOURCE_DIR "/content"}};
    SceneObject* truck = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* cabin = nullptr;
    MeshRenderer* trim = nullptr;
};

TEST_F(MaterialGroupTest, SettingTheColourChangesExactlyTheNamedMaterials) {
    // The group is const yet paints: SetColor changes the renderers' materials, not the group.
    const MaterialGroup paint(*truck, "Paint01");
    EXPECT_FALSE(paint.Empty());
    EXPECT_TRUE(paint.SetColor(kRed));
    // Paint and glass sit in the same renderer at index 0 and 1, so the match has to be made for
    // each material and not for the renderer as a whole.
    EXPECT_EQ(body->materials[0].color, kRed);
    EXPECT_EQ(cabin->materials[0].color, kRed) << "inactive parts are painted too";
    EXPECT_EQ(body->materials[1].color, kGrey) << "the glass keeps its colour";
    EXPECT_EQ(trim->materials[0].color, kGrey) << "the other paint keeps its colour";
    EXPECT_EQ(paint.GetColor(), kRed);
    EXPECT_EQ(MaterialGroup(*truck, "Paint02").GetColor(), kGrey);
}

TEST_F(MaterialGroupTest, NoSuchMaterialReadsWhiteAndRefusesTheColour) {
    const MaterialGroup none(*truck, "Chrome");
    EXPECT_TRUE(none.Empty());
    // With nothing to read, the colour is a default-constructed one.
    EXPECT_EQ(none.GetColor(), Color{});
    EXPECT_FALSE(none.SetColor(kRed));
}

TEST_F(MaterialGroupTest, DestroyedRenderersAreSkipped) {
    // Made before the destruction, so the group has to notice by itself that a renderer it found
    // is gone.
    const MaterialGroup paint(*truck, "Paint01");
    runtime.Destroy(*body);
    // Carries out the pending destruction, after which body dangles; the checks below look at the
    // cabin alone.
    runtime.FlushDestroys();
    EXPECT_TRUE(paint.SetColor(kRed));
    EXPECT_EQ(cabin->materials[0].color, kRed);
    EXPECT_EQ(paint.GetColor(), kRed);

    runtime.Destroy(cabin->Owner());
    runtime.FlushDestroys();
    // Emptiness is judged at the time of the call: the group found two materials when it was made
    // and has none left now.
    EXPECT_TRUE(paint.Empty());
    EXPECT_FALSE(paint.SetColor(kGrey));
    EXPECT_EQ(paint.GetColor(), Color{});
}

TEST_F(MaterialGroupTest, AReplacedMaterialListIsNotWrittenThrough) {
    const MaterialGroup paint(*truck, "Paint01");
    // The new list is as long as the old one, so index 0 still exists but now holds glass. A
    // remembered position is not enough; the name must still match. SetColor succeeds all the
    // same, through the body's paint.
    cabin->materials = {Named("Glass", kGrey)};
    EXPECT_TRUE(paint.SetColor(kRed));
    EXPECT_EQ(cabin->materials[0].color, kGrey);
}

}  // namespace
}  // namespace platform::test

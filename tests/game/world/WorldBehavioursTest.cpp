// The small behaviours of the world: the underwater fog, the terrains' tree distances and the
// gift button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/GiftController.h"
#include "game/world/TerrainVegetationController.h"
#include "game/world/Underwater.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SystemBrowser.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/settings/Analytics.h"

namespace game {
namespace {

using platform::Color;
using platform::FogMode;
using platform::RenderSettings;
using platform::SceneObject;

// A camera with the underwater fog over a scene with light linear fog.
class UnderwaterTest : public ::testing::Test {
protected:
    // The tests compare this with == after the camera comes up, so the fog has to return as the
    // very value that was there.
    static constexpr Color kSceneFog{0.44f, 0.55f, 0.68f, 1};

    UnderwaterTest() {
        // The scene's fog is in place before the camera gets its Underwater component, so this is
        // the fog the component finds when it first runs.
        RenderSettings& scene = RenderSettings::Current();
        scene.fog = true;
        scene.fogMode = FogMode::Linear;
        scene.fogColor = kSceneFog;
        scene.fogDensity = 0.01f;
        camera = &runtime.CreateObject("Main Camera");
        camera->AddComponent<Underwater>();
    }

    // Setting the position is only half of the step: the frame run here gives the component its
    // turn, and the tests read the render settings right after it.
    void At(float height) {
        camera->transform.SetPosition({0, height, 0});
        runtime.Tick(1.0 / 60.0);
    }
    // True needs all four settings to match. False says only that at least one differs, so tests
    // that care about the way back compare the scene's own values as well.
    bool UnderwaterFog() {
        const RenderSettings& scene = RenderSettings::Current();
        return scene.fog && scene.fogColor == Underwater::kFogColor &&
               scene.fogDensity == Underwater::kFogDensity && scene.fogMode == FogMode::Exponential;
    }

    platform::Runtime runtime;
    SceneObject* camera = nullptr;
};

TEST_F(UnderwaterTest, StrictlyBelowTheLevelIsUnderWater) {
    struct Case {
        float height;
        bool underwater;
    };
    // The order matters: after the first, each case lies on the other side of the level from the
    // one before, so each change of state is exercised. Exactly 7.0 counts as dry while 6.999 does
    // not.
    for (const Case& c : {Case{6.9f, true}, Case{7.0f, false}, Case{-3, true}, Case{7.1f, false},
                          Case{6.999f, true}, Case{40, false}}) {
        At(c.height);
        EXPECT_EQ(UnderwaterFog(), c.underwater) << "at " << c.height;
    }
    const RenderSettings& scene = RenderSettings::Current();
    // The last height was 40, so these checks see the fog after three dives and three returns.
    EXPECT_TRUE(scene.fog);
    EXPECT_EQ(scene.fogColor, kSceneFog);
    EXPECT_EQ(scene.fogDensity, 0.01f);
    EXPECT_EQ(scene.fogMode, FogMode::Linear);
}

TEST_F(UnderwaterTest, TheFogIsWrittenOnlyOnCrossingTheLevel) {
    At(20);
    // Dusk falls while the camera is dry: the new fog colour stands.
    const Color dusk{0.21f, 0.13f, 0.07f, 1};
    RenderSettings::Current().fogColor = dusk;
    // Still dry, so nothing may be written. A component that put the remembered fog back on each
    // dry frame would turn the dusk into kSceneFog here.
    At(21);
    EXPECT_EQ(RenderSettings::Current().fogColor, dusk);
    // Coming up again brings back the fog as it was on going under, the dusk's.
    At(3);
    // A second frame below the level. If the fog were saved again here, the underwater fog would
    // be taken for the scene's and brought back at 12.
    At(2);
    At(12);
    EXPECT_EQ(RenderSettings::Current().fogColor, dusk);
    EXPECT_EQ(RenderSettings::Current().fogMode, FogMode::Linear);
}

TEST_F(UnderwaterTest, ComingUpBringsBackTheScenesOwnKindOfFog) {
    for (FogMode mode : {FogMode::ExponentialSquared, FogMode::Linear, FogMode::Exponential}) {
        // The mode is changed while the camera is not under water, so that going under is what
        // saves it. Exponential is also the underwater mode, so the other two cases are the ones
        // that show a real switch back.
        RenderSettings::Current().fogMode = mode;
        At(2);
        // Without this stop, a fog that was not changed at all would pass the check after coming
        // up.
        ASSERT_TRUE(UnderwaterFog());
        At(12);
        EXPECT_EQ(RenderSettings::Current().fogMode, mode) << static_cast<int>(mode);
    }
}

TEST_F(UnderwaterTest, ACameraSwitchedOffUnderWaterGivesTheSceneItsFogBack) {
    At(2);
    ASSERT_TRUE(UnderwaterFog());
    // No frame follows, so the fog has to be given back during SetActive itself; a switched-off
    // camera cannot be relied on to do it in a later tick.
    camera->SetActive(false);
    EXPECT_EQ(RenderSettings::Current().fogColor, kSceneFog);
    EXPECT_EQ(RenderSettings::Current().fogMode, FogMode::Linear);
}

TEST(TerrainVegetationTest, EveryListedTerrainGetsTheTreeDistancesAtStart) {
    platform::Runtime runtime;
    auto& city = runtime.CreateObject("City").AddComponent<platform::Terrain>();
    auto& hills = runtime.CreateObject("Hills").AddComponent<platform::Terrain>();
    auto& other = runtime.CreateObject("Other").AddComponent<platform::Terrain>();
    auto& vegetation =
        runtime.CreateObject("Vegetation").AddComponent<TerrainVegetationController>();
    // The fields are filled in after AddComponent, so the component must not read them before its
    // first frame. Reading them on being added would find them not yet set.
    vegetation.treeDistance = 350;
    vegetation.treeBillboardDistance = 80;
    vegetation.treeCrossFadeLength = 12;
    vegetation.listOfTerrains = {&city, &hills};
    runtime.Tick(1.0 / 60.0);
    for (const platform::Terrain* terrain : {&city, &hills}) {
        EXPECT_EQ(terrain->treeDistance, 350.0f) << terrain->Owner().name;
        EXPECT_EQ(terrain->treeBillboardDistance, 80.0f) << terrain->Owner().name;
        EXPECT_EQ(terrain->treeCrossFadeLength, 12.0f) << terrain->Owner().name;
    }
    // A terrain left out of the list keeps its default, read from a fresh Terrain so that the test
    // does not repeat the number.
    EXPECT_EQ(other.treeDistance, platform::Terrain().treeDistance);
}

class GiftTest : public ::testing::Test {
protected:
    GiftTest() {
        // The event log is shared by the process. Clearing it first lets the test count events
        // from zero.
        platform::Analytics::Reset();
        platform::SystemBrowser::SetLauncher([this](const std::vector<std::string>& argv) {
            // Only the last argument is kept, which is where the address is expected; the command
            // before it is not checked. Returning true reports a successful launch although no
            // browser starts.
            launched.push_back(argv.back());
            return true;
        });
    }
    ~GiftTest() override {
        // The launcher holds a pointer to this fixture, so it must be taken out before the fixture
        // goes, or a later launch would write into a destroyed vector.
        platform::SystemBrowser::SetLauncher(nullptr);
        platform::Analytics::Reset();
    }

    platform::Runtime runtime;
    std::vector<std::string> launched;
};

TEST_F(GiftTest, ThePressOpensThePageAndLogsTheEvent) {
    auto& gift = runtime.CreateObject("ButtonGift").AddComponent<GiftController>();
    gift.analyticsTag = "gift_pressed";
    gift.giftUrl = "https://example.org/gift";
    gift.OnButtonGiftClicked();
    EXPECT_EQ(launched, std::vector<std::string>({"https://example.org/gift"}));
    const auto events = platform::Analytics::Events();
    // An assertion that stops the test, because the next line reads the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "gift_pressed");
}

}  // namespace
}  // namespace game
